/*
 * Adds lines to the chat kept in a team: what players say, what the server announces, and a past
 * for a chat that is still empty. Say and Announce both go through AddLine, which numbers and
 * dates the line, and then fill in the sender's fields on the reference it returns. World::Advance
 * calls LetTeammatesChat when time has moved on.
 */
#include "standin/world/World.h"

#include <algorithm>

namespace Standin {

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kLinesKept = 50;
constexpr int kSecondsBetweenRemarks = 45;

constexpr auto kRemarks = std::to_array<const char*>({
    "Good game, everyone!",
    "Who is around for the next match?",
    "I'll take the late rounds, saving my energy until then.",
    "Three bags in a row, can't believe it",
    "Their captain bets big at the very end, so keep something in reserve.",
    "Donated a few gems for the stadium.",
    "Thanks for the gift!",
    "We need more power here, come on!",
    "That keeper caught all of my shots today...",
    "Nice one!",
    "Don't forget the live bonus.",
    "Two more wins and we are safe in the top four.",
});

// Numbers run on after old lines are dropped: with 50 lines ending in order 49, the first line
// goes and the new one gets 50. Use the returned reference before the chat changes again.
Proto::Chat::ChatMessage& AddLine(Team& team, Proto::Chat::MessageType type, const std::string& text, Instant time) {
    const int order = team.chat.empty() ? 0 : team.chat.back().order() + 1;
    if (team.chat.size() >= kLinesKept)
        team.chat.erase(team.chat.begin());
    Proto::Chat::ChatMessage& line = team.chat.emplace_back();
    line.set_order(order);
    line.set_messagetype(type);
    line.set_system(type != Proto::Chat::USER);
    line.set_text(text);
    line.set_time(TimeText(time));
    return line;
}

} // namespace

void World::Say(const Player& player, const std::string& text) {
    if (!player.team)
        return;
    Proto::Chat::ChatMessage& line = AddLine(*player.team, Proto::Chat::USER, text, now);
    line.set_userid(player.id);
    line.set_username(player.name);
    line.set_captain(player.team->captain == &player);
}

void World::Announce(Team& team, Proto::Chat::MessageType type, const std::string& term, const std::string& text,
                     std::string argument) {
    // Commas separate a term's arguments.
    std::ranges::replace(argument, ',', ' ');
    Proto::Chat::ChatMessage& line = AddLine(team, type, text, now);
    line.set_username(team.name);
    // An empty argument leaves no trailing comma, while "matchDay" with "9" gives
    // "server.chat.matchDay,9".
    line.set_termid("server.chat." + term + (argument.empty() ? "" : "," + argument));
}

void World::WriteChatHistory(Team& team) {
    if (!team.chat.empty() || team.members.empty())
        return;
    // Changes the last line, so it must directly follow the call that added it. After Say this
    // holds only if the member's own team is this one, since Say writes to the speaker's team.
    const auto backdate = [&](std::chrono::minutes age) { team.chat.back().set_time(TimeText(now - age)); };
    Announce(team, Proto::Chat::TEAM_MANAGER, "joined", "{0} joined the team.", team.members.front()->name);
    backdate(30h);
    std::chrono::minutes age = 27h;
    for (std::size_t index = 0; index < kRemarks.size(); ++index) {
        // Counted from the back, where the signed-in player stands, so that both kinds of line show.
        Say(*team.members[team.members.size() - 1 - index * 2 % 5 % team.members.size()], kRemarks.at(index));
        backdate(age);
        if (index == kRemarks.size() / 2) {
            Announce(team, Proto::Chat::NEWS, "matchDay", "Match day {0} is here. Good luck!",
                     std::to_string(SeasonDay()));
            backdate(age);
        }
        // In whole minutes the ages run 1620, 972, 583 and so on down to 5 for the twelfth remark,
        // so the times rise along with the order numbers.
        age = age * 3 / 5;
    }
}

void World::LetTeammatesChat() {
    // This is a chance per call and not a timer, so one long step of the clock still brings at
    // most one remark. Drawing the signed-in player or a bot below brings none.
    if (!me.team || dice.Between(1, kSecondsBetweenRemarks) != 1)
        return;
    if (const Player* speaker = dice.Pick(me.team->members); speaker != &me && !speaker->bot)
        Say(*speaker, dice.Pick(kRemarks));
}

} // namespace Standin
