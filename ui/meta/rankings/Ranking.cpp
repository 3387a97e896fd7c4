/*
 * Turns leaderboard replies into plain Ranking entries. A fetch asks the state for one list,
 * RankingOf picks the world or the regional records by the option, and EntriesOf converts each
 * record. Overloads for team and user records let both kinds share these templates. The entries
 * hold their own strings, so a Ranking can outlive the reply.
 */
#include "ui/meta/rankings/Ranking.h"

#include "engine/Text.h"
#include "network/StateManager.h"

namespace UI::Meta {
namespace {

using Engine::ToQt;
using Proto::Leaderboard::LeaderboardTeamData;
using Proto::Leaderboard::LeaderboardUserData;

int GetUnitFromResposeObject(const LeaderboardTeamData& team, RankingUnit unit) {
    switch (unit) {
    case RankingUnit::Level:
        return team.sumlevel();
    case RankingUnit::SeasonPower:
        return team.seasonpower();
    case RankingUnit::StadiumLevel:
        return team.stadiumlevel();
    // Units for which a team record has no figure here, Medals and Points, give 0.
    default:
        return 0;
    }
}

int GetUnitFromResposeObject(const LeaderboardUserData& user, RankingUnit unit) {
    switch (unit) {
    case RankingUnit::Level:
        return user.level();
    case RankingUnit::Medals:
        return user.medalpoints();
    case RankingUnit::SeasonPower:
        return user.seasonpower();
    default:
        return 0;
    }
}

Ranking::Entry EntryOf(const LeaderboardTeamData& team) {
    return {.id = ToQt(team.teamid()),
            .name = ToQt(team.name()),
            .flagCode = ToQt(team.region()),
            .logoUrl = ToQt(team.logourl())};
}

// A user record sets no logo, so logoUrl stays empty. As with teams, value and position are filled
// in by EntriesOf.
Ranking::Entry EntryOf(const LeaderboardUserData& user) {
    return {.id = ToQt(user.userid()), .name = ToQt(user.username()), .flagCode = ToQt(user.country())};
}

template <typename Records>
std::vector<Ranking::Entry> EntriesOf(const Records& records, const RankingsDropdownOption& option) {
    std::vector<Ranking::Entry> entries;
    for (const auto& record : records) {
        Ranking::Entry& entry = entries.emplace_back(EntryOf(record));
        entry.value = GetUnitFromResposeObject(record, option.unit);
        entry.position = record.position();
        // In a regional ranking each row takes the option's region as its flag, in place of the
        // code in the record.
        if (!option.IsWorld())
            entry.flagCode = option.region;
    }
    return entries;
}

template <typename Reply, typename Records>
Ranking RankingOf(const Reply& reply, const Records& worldTop, const RankingsDropdownOption& option) {
    // The world list is passed in because its field is named differently in the two replies,
    // topteams and topusers; the other three lists share their names.
    if (option.IsWorld())
        return {EntriesOf(worldTop, option), EntriesOf(reply.neighbors(), option)};
    return {EntriesOf(reply.regional(), option), EntriesOf(reply.regionalneighbors(), option)};
}

} // namespace

Ranking Ranking::FetchTeams(Network::StateManager& state, const RankingsDropdownOption& option, int limit) {
    // Blocks until the reply is there, so call it from a worker and not from the thread that
    // draws.
    const auto reply = state.ListTopTeams(option.region, option.unit, limit);
    Engine::Log::Info("Top teams list ListLeaderboardTeamBy{0} neighboors count {1}", NameOf(option.unit),
                      reply.neighbors_size());
    for (const auto& team : reply.neighbors())
        Engine::Log::Info("Posiion: {0}Name: {1}", team.position(), team.name());
    return RankingOf(reply, reply.topteams(), option);
}

Ranking Ranking::FetchPlayers(Network::StateManager& state, const RankingsDropdownOption& option, int limit) {
    const auto reply = state.ListTopPlayers(option.region, option.unit, limit);
    return RankingOf(reply, reply.topusers(), option);
}

} // namespace UI::Meta
