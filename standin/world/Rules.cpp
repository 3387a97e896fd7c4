/*
 * Turns the built-in rules text into settings and gives each caller a copy adapted to its edition
 * and the current time.
 */
#include "standin/world/Rules.h"

#include <google/protobuf/text_format.h>

#include <stdexcept>

namespace Standin {

namespace {

// The included file has to consist of string literals, as it is the initializer itself.
constexpr const char* kRulesText =
#include "RulesText.inc"
    ;

constexpr std::chrono::hours kEventRunsFor{53};

Proto::Settings::GameSettings Parse() {
    Proto::Settings::GameSettings rules;
    if (!google::protobuf::TextFormat::ParseFromString(kRulesText, &rules))
        throw std::logic_error("Rules.textproto does not parse");
    return rules;
}

const char* ProductPrefix(Edition edition) {
    if (edition == Edition::Tirn)
        return "tirn_";
    return edition == Edition::Drovaline ? "drovaline_" : "";
}

} // namespace

Proto::Settings::GameSettings LoadRules(Edition edition, Instant now) {
    // Parsed on the first call only. The changes below go to the copy; made here, they would pile
    // up prefixes with every call.
    static const Proto::Settings::GameSettings parsed = Parse();
    Proto::Settings::GameSettings rules = parsed;
    for (auto& pack : *rules.mutable_shop()->mutable_paymentpacks())
        pack.set_id(ProductPrefix(edition) + pack.id());
    rules.mutable_events()->mutable_values()->mutable_freelivespin()->set_eventendtime(TimeText(now + kEventRunsFor));
    return rules;
}

} // namespace Standin
