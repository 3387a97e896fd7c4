/*
 * Builds a world whose season is already under way and moves it on to a given time. The
 * constructor makes the players, draws the leagues and cups, and then advances the matches up to
 * `now`; after that, time passes through Advance. The lookups turn ids, or the signed-in player's
 * team, into references and refuse with a code when nothing fits. Order matters in the constructor
 * and in Advance, since later steps use `now` and what earlier steps made.
 */
#include "standin/world/World.h"

#include "standin/Refusal.h"
#include "standin/world/Rules.h"

#include <algorithm>
#include <limits>

namespace Standin {

using namespace std::chrono_literals;

namespace {

/// Two floors are decided, and the result of the second is no longer being announced.
constexpr auto kLiveFor = 2 * Floor::kLength + 21s;
/// A new player could not play a match that began before they joined, so today's round is over for them.
constexpr auto kPlayedAgo = 30min;

template <typename List>
auto& ById(List& list, const std::string& id, const char* missing) {
    const auto found = std::ranges::find(list, id, &List::value_type::id);
    Require(found != list.end(), Code::NotFound, missing);
    return *found;
}

} // namespace

// Negative values become 0 and large ones stop at the greatest int: -5 gives 0, and 3000000000
// gives 2147483647.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// `me` binds to the first element of `players`, so the class must declare `players` before it; a
// deque that grows at its end keeps such references good. The first season day is set eight days
// before the start, which makes the start day 9 when counting from 1.
World::World(const Options& options, Instant start)
    : rules(LoadRules(options.edition, start)),
      dice(options.seed),
      now(start),
      othersAct(options.othersAct),
      me(players.emplace_back()),
      _firstSeasonDay(std::chrono::floor<std::chrono::days>(start) - std::chrono::days(kOpeningSeasonDay - 1)) {
    me.id = NewId("user");
    ResetPlayer();
    Populate();
    if (!options.newPlayer)
        MakePlayerVeteran();

    DrawLeagues(options.newPlayer ? now - kPlayedAgo : now - kLiveFor);
    const auto daysOf = [](const auto& cup) {
        return std::array{cup.roundoneseasonday(), cup.quarterfinalsday(), cup.semifinalsday(), cup.finalsday()};
    };
    DrawCup(Proto::Match::WORLD_CUP, daysOf(rules.worldcup()), 3);
    DrawCup(Proto::Match::LEAGUE_CUP, daysOf(rules.leaguecup()), 7);
    DrawSuperCup();
    // Growing a deque invalidates its iterators, though not references to its elements, so nothing
    // called in this loop may add a match.
    for (Match& match : matches)
        AdvanceMatch(match);
    _writingHistory = false;

    if (!options.newPlayer)
        FurnishVeteran();
    KeepMatchesComing();
}

void World::Advance(Instant time) {
    // Both flags compare with the old `now` and must be taken before it is overwritten. A jump
    // over several midnights still begins just one day, and a call with an unchanged time lets
    // nobody else act.
    const bool newDay = std::chrono::floor<std::chrono::days>(time) > std::chrono::floor<std::chrono::days>(now);
    const bool othersMove = othersAct && time > now;
    now = time;

    if (newDay)
        BeginDay();
    RechargeEnergy();
    for (Team& team : teams) {
        for (auto& [id, facility] : team.facilities) {
            if (facility.constructionEnd && *facility.constructionEnd <= now)
                facility.CompleteConstruction();
        }
    }
    for (Match& match : matches) {
        AdvanceMatch(match);
        if (othersMove && match.status == Proto::Match::LIVE)
            LetOthersSpin(match);
    }
    KeepMatchesComing();
    if (othersMove)
        LetTeammatesChat();
}

int World::SeasonDay() const {
    return SeasonDayAt(now);
}

std::string World::NewId(const std::string& kind) {
    // A kind not seen before starts from the map's zero, so the first id of kind "user" is
    // "user-1".
    return kind + "-" + std::to_string(++_lastIds[kind]);
}

Player& World::PlayerById(const std::string& id) {
    return ById(players, id, "There is no such player");
}

Team& World::TeamById(const std::string& id) {
    return ById(teams, id, "There is no such team");
}

Match& World::MatchById(const std::string& id) {
    return ById(matches, id, "There is no such match");
}

std::pair<Match&, Floor&> World::FloorById(const std::string& id) {
    // A floor's id starts with its match's id: "x-3-floor-1" leads to match "x-3". Without the
    // marker the whole text is taken as the match id, and the search among the floors still has to
    // succeed.
    Match& match = ById(matches, id.substr(0, id.find("-floor-")), "There is no such floor");
    return {match, ById(match.floors, id, "There is no such floor")};
}

Team& World::MyTeam() {
    Require(me.team != nullptr, Code::FailedPrecondition, "You are not in a team");
    return *me.team;
}

Match& World::MyMatch() {
    const Team& team = MyTeam();
    Match* earliest = nullptr;
    for (Match& match : matches) {
        // SideOf gives an optional, so this asks whether the team plays at all, and side 0 counts
        // too. Of two matches with the same start, the one stored first wins.
        if (!match.Finished() && match.SideOf(&team) && (!earliest || match.start < earliest->start))
            earliest = &match;
    }
    Require(earliest != nullptr, Code::NotFound, "Your team has no match to play");
    return *earliest;
}

int World::MySide(const Match& match) {
    const std::optional<int> side = match.SideOf(&MyTeam());
    if (!side)
        throw Refusal(Code::PermissionDenied, "Your team does not play in this match");
    return *side;
}

} // namespace Standin
