/*
 * Draws the season's league, cup and super cup matches, adds friendlies so that the player is not
 * left waiting, and works out league tables from finished matches. Matches are created through
 * AddMatch, while KickOff and SeasonDayAt convert between times and season days counted from 1.
 * Cup ties hold pointers to later matches, so elements of `matches` must not move when more are
 * added.
 */
#include "standin/world/World.h"

#include <algorithm>
#include <tuple>

namespace Standin {

using namespace std::chrono_literals;

namespace {

constexpr auto kLeagueHour = 18h;
constexpr auto kCupHour = 20h;
constexpr int kCupTeams = 16;
constexpr auto kBreakBetweenMatches = 4min;
constexpr auto kLongestWaitForMatch = 15min;

} // namespace

Match& World::AddMatch(Proto::Match::MatchType type, Team& home, Team& away, Instant start) {
    Match& match = matches.emplace_back();
    match.id = NewId("match");
    match.type = type;
    match.teams = {&home, &away};
    match.start = start;
    match.seasonDay = SeasonDayAt(start);
    // Room for the most floors a match can have is set aside now, so adding floors later does not
    // move the earlier ones.
    match.floors.reserve(Match::kMostFloors);
    for (int floor = 0; floor < Match::kRegularFloors; ++floor)
        match.AddFloor();
    return match;
}

// Rivals come from the player's own league, or from all other teams when the own team has no
// league. There has to be at least one to pick from.
Match& World::AddFriendly(Instant start, Proto::Match::MatchType type) {
    Team& own = MyTeam();
    std::vector<Team*> rivals;
    for (Team& team : teams) {
        if (&team != &own && (team.league == own.league || own.league == Team::kNoLeague))
            rivals.push_back(&team);
    }
    Match& match = AddMatch(type, own, *dice.Pick(rivals), start);
    AdvanceMatch(match);
    return match;
}

// Adds a friendly when the wait after the current match would be too long. If that match ends at
// 12:10, a next start at 12:20 is soon enough, but one at 12:40 brings a friendly at 12:14.
void World::KeepMatchesComing() {
    if (!me.team)
        return;
    Instant freeFrom = now;
    // Stays at the maximum when nothing is scheduled, which makes the wait below count as too
    // long.
    Instant nextStart = Instant::max();
    for (const Match& match : matches) {
        // Matches that began before the player joined the team do not occupy the player.
        if (match.Finished() || !match.SideOf(me.team) || match.start <= account.joinedTeamAt)
            continue;
        if (match.start <= now)
            freeFrom = std::max(freeFrom, match.floors.back().end);
        else
            nextStart = std::min(nextStart, match.start);
    }
    if (nextStart > freeFrom + kLongestWaitForMatch)
        AddFriendly(freeFrom + kBreakBetweenMatches,
                    dice.Percent(50) ? Proto::Match::NATIONAL_CUP : Proto::Match::CHAMPIONS_CUP);
}

/// Every team meets every other at home and away: the last stays put while the others rotate past it.
void World::DrawLeagues(Instant todaysKickOff) {
    const int size = rules.oneleague().totalnumberofteam();
    // The scheme needs an even number of teams. With ten, day 1 pairs 1-9, 2-0, 3-8, 4-7 and 5-6,
    // so each team plays once.
    const int rotating = size - 1;
    for (int day = 1; day <= rules.oneleague().maxseasonday(); ++day) {
        const Instant start = day == kOpeningSeasonDay ? todaysKickOff : KickOff(day, kLeagueHour);
        // Teams left over after the last full league get no matches.
        for (int first = 0; first + size <= std::ssize(teams); first += size) {
            for (int pair = 0; pair < size / 2; ++pair) {
                int home = (day + pair) % rotating;
                int away = pair == 0 ? rotating : (day + rotating - pair) % rotating;
                // The rotating count is odd, so a pairing returns on a day of the other parity
                // with the sides exchanged: team 1 hosts team 9 on day 1 and visits it on day 10.
                if (day % 2 == 0)
                    std::swap(home, away);
                // The day is set explicitly because today's kick-off is passed in and need not
                // fall on the date that AddMatch derives it from.
                AddMatch(Proto::Match::LEAGUE, teams.at(first + home), teams.at(first + away), start).seasonDay = day;
            }
        }
    }
}

/// Until a tie is decided, the later rounds name its home team as the winner.
void World::DrawCup(Proto::Match::MatchType type, const std::array<int, 4>& days, int teamStride) {
    const auto add = [&](Proto::Match::WorldCupRound round, int day, Team& home, Team& away) {
        Match& match = AddMatch(type, home, away, KickOff(day, kCupHour));
        match.round = round;
        return &match;
    };
    // The stride has to yield sixteen different teams. With forty teams, 3 does, but 4 would be
    // back at team 0 for seed 10.
    const auto seeded = [&](int seed) -> Team& { return teams.at(seed * teamStride % std::ssize(teams)); };

    std::vector<Match*> ties;
    for (int seed = 0; seed < kCupTeams; seed += 2)
        ties.push_back(add(Proto::Match::FIRST_ROUND, days.front(), seeded(seed), seeded(seed + 1)));

    for (const auto round : {Proto::Match::QUARTERFINALS, Proto::Match::SEMIFINALS, Proto::Match::FINALS}) {
        // Uses the round's distance from FIRST_ROUND as index, so the enum values must follow one
        // another in playing order.
        const int day = days.at(round - Proto::Match::FIRST_ROUND);
        std::vector<Match*> next;
        // Neighbouring ties feed one match of the next round: eight ties become four, then two,
        // then the final.
        for (std::size_t index = 0; index < ties.size(); index += 2) {
            Match& upper = *ties[index];
            Match& lower = *ties[index + 1];
            next.push_back(add(round, day, *upper.teams[kHome], *lower.teams[kHome]));
            upper.winnerGoesTo = {next.back(), kHome};
            lower.winnerGoesTo = {next.back(), kAway};
            // Only the semifinal losers play on. Until those are decided, the away teams stand in
            // for them.
            if (round == Proto::Match::FINALS) {
                Match* thirdPlace = add(Proto::Match::THIRD_PLACE, day, *upper.teams[kAway], *lower.teams[kAway]);
                upper.loserGoesTo = {thirdPlace, kHome};
                lower.loserGoesTo = {thirdPlace, kAway};
            }
        }
        ties = next;
    }
}

/// The first team of each league meets that of the next.
void World::DrawSuperCup() {
    const int size = rules.oneleague().totalnumberofteam();
    // With forty teams in leagues of ten, team 0 meets team 10 and team 20 meets team 30. A last
    // league without a partner sits out.
    for (int first = 0; first + size < std::ssize(teams); first += 2 * size)
        AddMatch(Proto::Match::SUPER_CUP, teams.at(first), teams.at(first + size),
                 KickOff(rules.supercup().finaleday(), kCupHour));
}

// The new team takes the place of the last in league 0, which is left without a league.
void World::AdmitToLeague(Team& team) {
    Team& relegated = TeamById(Table(0).back().team->id);
    team.league = std::exchange(relegated.league, Team::kNoLeague);
    for (Match& match : matches) {
        const std::optional<int> side = match.SideOf(&relegated);
        // Matches already started stay with the relegated team, so the newcomer begins with an
        // empty record.
        if (side && match.type == Proto::Match::LEAGUE && match.start > now) {
            match.teams.at(*side) = &team;
            DrawLineups(match);
        }
    }
}

std::vector<Standing> World::Table(int league) const {
    std::vector<Standing> table;
    for (const Team& team : teams) {
        if (team.league == league)
            table.push_back({.team = &team});
    }
    for (const Match& match : matches) {
        if (match.type != Proto::Match::LEAGUE || !match.Finished())
            continue;
        for (const int side : {kHome, kAway}) {
            const Team* team = match.teams.at(side);
            // A team that has left the league has no row, but its opponents keep their results
            // against it.
            if (team->league != league)
                continue;
            Standing& row = *std::ranges::find(table, team, &Standing::team);
            const int scored = match.Score(side);
            const int conceded = match.Score(1 - side);
            ++(scored > conceded ? row.wins : row.losses);
            row.scored += scored;
            row.conceded += conceded;
        }
    }
    // More wins come first, then the better difference of scores; teams equal in both keep their
    // order in `teams`.
    std::ranges::stable_sort(table, std::greater{},
                             [](const Standing& row) { return std::tuple(row.wins, row.scored - row.conceded); });
    return table;
}

Instant World::KickOff(int seasonDay, std::chrono::hours hour) const {
    return _firstSeasonDay + std::chrono::days(seasonDay - 1) + hour;
}

/// The season does not turn over: its last day lasts.
int World::SeasonDayAt(Instant time) const {
    // Rounds down even before the season: six hours ahead of it gives day 0, which is clamped to
    // 1. The inner max keeps the clamp's upper bound from falling below its lower one.
    const auto day = (std::chrono::floor<std::chrono::days>(time) - _firstSeasonDay).count() + 1;
    return static_cast<int>(std::clamp<std::int64_t>(day, 1, std::max(1, rules.oneleague().maxseasonday())));
}

} // namespace Standin
