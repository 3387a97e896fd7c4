/*
 * Converts between card values and their names by position in one table.
 */
#include "ui/match/spin/cards/CardValue.h"

#include "ui/localization/format/Util.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace UI::Match {
namespace {

// Must keep the order of CardValue, because both functions use the index as the enum's value.
constexpr std::array kNames{"Energy", "Glove", "Gift", "Cone", "Power", "Shoot", "Bag", "Tal", "Se", "Na"};

} // namespace

const char* NameOf(CardValue value) {
    return kNames.at(static_cast<std::size_t>(value));
}

std::optional<CardValues> ParseSpinText(const QString& spin) {
    std::vector<CardValue> values;
    for (const QString& symbol : spin.split('_')) {
        // "SE" is brought to "Se", found at index 8, and so becomes CardValue::Se.
        const auto name = std::find(kNames.begin(), kNames.end(), Util::FirstLetterToUpper(symbol.toLower()));
        if (name == kNames.end())
            return std::nullopt;
        values.push_back(static_cast<CardValue>(name - kNames.begin()));
    }
    // Symbols after the third are dropped, but an unknown one among them has already failed the
    // whole text.
    if (values.size() < kCardCount)
        return std::nullopt;
    return CardValues{values[0], values[1], values[2]};
}

} // namespace UI::Match
