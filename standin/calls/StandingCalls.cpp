/*
 * Ranks players and teams from the current state of the world, anew on each call and without
 * changing it. The calls mostly just choose a figure, and shared templates filter, sort and fill
 * the rows. Rankings by country or region return the top and the neighbours of one entry, while
 * those within a league return the leaders and the player's own row. The league table is the
 * exception and takes its rows from World::Table.
 */
#include "standin/calls/Calls.h"

#include <algorithm>

namespace Standin::Calls {

namespace {

constexpr int kLeadersShown = 20;
// Up to two on either side, so with the entry itself at most five rows.
constexpr int kNeighboursPerSide = 2;

// A plain function pointer, so the lambdas passed for it cannot capture. Their return type must be
// exactly std::int64_t, which is why those that read a smaller number spell it out.
template <typename Entry>
using Figure = std::int64_t (*)(const Entry&);

std::int64_t SeasonPower(const Player& player) {
    return player.seasonPower;
}

/// The entries that `admits` lets in, the highest figure first.
template <typename Entry, typename Admits>
std::vector<const Entry*> Ranked(const std::deque<Entry>& entries, Figure<Entry> figure, Admits admits) {
    // Holds pointers to the world's own entries, not copies, so the result must not outlive them.
    std::vector<const Entry*> ranked;
    for (const Entry& entry : entries) {
        if (admits(entry))
            ranked.push_back(&entry);
    }
    // The stable sort leaves equal figures in the order of the world's list, so ties do not change
    // places from call to call. Figures 5, 9, 5 for A, B, C give B, A, C.
    std::ranges::stable_sort(ranked, std::greater{}, [&](const Entry* entry) { return figure(*entry); });
    return ranked;
}

// FillRanking picks between the two overloads by the types of row and entry, so a new kind of
// ranking needs an overload of its own.
void Fill(Proto::Leaderboard::LeaderboardUserData& row, const Player& player) {
    row.set_userid(player.id);
    row.set_username(player.name);
    row.set_level(player.level);
    row.set_medalpoints(player.medals.Points());
    row.set_kitnumber(player.kitNumber);
    row.set_country(player.country);
    row.set_seasonpower(Saturate(player.seasonPower));
}

void Fill(Proto::Leaderboard::LeaderboardTeamData& row, const Team& team) {
    row.set_teamid(team.id);
    row.set_name(team.name);
    row.set_region(team.region);
    row.set_sumlevel(team.SumLevel());
    row.set_seasonpower(Saturate(team.SeasonPower()));
    row.set_stadiumlevel(team.StadiumLevel());
    row.set_logourl(team.logoUrl);
}

/// The client drops the first and last neighbour, so the last of a ranking is followed by an empty row.
template <typename Rows, typename Entry>
void FillRanking(Rows& top, Rows& neighbours, const std::vector<const Entry*>& ranked, const std::string& ownId,
                 int limit) {
    // Positions count from zero here, unlike those of the league leaders.
    const auto add = [&](Rows& rows, int position) {
        auto& row = *rows.Add();
        row.set_position(position);
        Fill(row, *ranked.at(position));
    };
    const int size = static_cast<int>(ranked.size());
    // A limit beyond the ranking is cut to its size, and a limit of zero or less gives no top
    // rows.
    for (int position = 0; position < std::min(limit, size); ++position)
        add(top, position);
    // When the id is not in the ranking, the search ends at the end and `own` equals the size.
    // That happens to a player from another country, for example, who then gets the top rows and
    // no neighbours.
    const int own = static_cast<int>(std::ranges::find(ranked, ownId, &Entry::id) - ranked.begin());
    if (own == size)
        return;
    // With ten entries and `own` at 5 this adds 3 to 7. At 9 it adds 7, 8 and 9, and the empty row
    // follows.
    for (int position = std::max(0, own - kNeighboursPerSide); position <= std::min(size - 1, own + kNeighboursPerSide);
         ++position)
        add(neighbours, position);
    if (own == size - 1)
        neighbours.Add();
}

template <typename Request>
UserRanking RankPlayers(const World& world, const Request& request, Figure<Player> figure) {
    // "INT" in place of a country asks for the whole world.
    const bool worldWide = request.country() == "INT";
    const auto ranked = Ranked(world.players, figure, [&](const Player& player) {
        // Bots do not appear in these rankings, though the league leaders include them.
        return !player.bot && (worldWide || player.country == request.country());
    });
    UserRanking reply;
    // Only the chosen side of each conditional is evaluated, so the other pair of lists stays
    // untouched. The neighbours are those of the user named in the request, who need not be the
    // player calling.
    FillRanking(worldWide ? *reply.mutable_topusers() : *reply.mutable_regional(),
                worldWide ? *reply.mutable_neighbors() : *reply.mutable_regionalneighbors(), ranked, request.userid(),
                request.limit());
    return reply;
}

template <typename Request>
TeamRanking RankTeams(const World& world, const Request& request, Figure<Team> figure) {
    const bool worldWide = request.region() == "INT";
    // Unlike players, teams are filtered by region alone, whoever their members are.
    const auto ranked =
        Ranked(world.teams, figure, [&](const Team& team) { return worldWide || team.region == request.region(); });
    TeamRanking reply;
    FillRanking(worldWide ? *reply.mutable_topteams() : *reply.mutable_regional(),
                worldWide ? *reply.mutable_neighbors() : *reply.mutable_regionalneighbors(), ranked, request.teamid(),
                request.limit());
    return reply;
}

template <typename Reply, typename FillFigure>
Reply LeagueLeaders(World& world, Figure<Player> figure, FillFigure fillFigure) {
    const int league = world.MyTeam().league;
    // The test for a team also protects the rows below, which read the team without asking again.
    const auto inLeague = [&](const Player& player) { return player.team && player.team->league == league; };
    Reply reply;
    int position = 0;
    for (const Player* player : Ranked(world.players, figure, inLeague)) {
        // The replies have row types of their own, so the type is taken from `me`, stripped of
        // const and reference to give a row that can be filled.
        std::remove_cvref_t<decltype(reply.me())> row;
        row.set_position(++position);
        row.set_userid(player->id);
        row.set_username(player->name);
        row.set_level(player->level);
        row.set_teamname(player->team->name);
        row.set_teamregion(player->team->region);
        row.set_logourl(player->team->logoUrl);
        fillFigure(row, *player);
        // The loop runs on past the leaders shown because the player may stand further down: at
        // position 34 the row goes into `me` only, at position 3 into both.
        if (position <= kLeadersShown)
            *reply.add_players() = row;
        if (player == &world.me)
            *reply.mutable_me() = row;
    }
    return reply;
}

} // namespace

// Leagues count from zero inside and from one in the id: league 0 becomes "league-1".
std::string LeagueGroupId(int league) {
    return "league-" + std::to_string(league + 1);
}

Proto::League::GetLeagueGroupResponse GetLeagueGroup(World& world, const Empty&) {
    const int league = world.MyTeam().league;
    Proto::League::GetLeagueGroupResponse reply;
    reply.set_leaguegroupid(LeagueGroupId(league));
    // Rows keep the order of World::Table. No position is written, so that order is all the reply
    // says about rank.
    for (const Standing& standing : world.Table(league)) {
        const Team& team = *standing.team;
        auto& row = *reply.add_table();
        row.set_teamid(team.id);
        row.set_name(team.name);
        row.set_region(team.region);
        row.set_logourl(team.logoUrl);
        row.set_numberofplayers(static_cast<int>(team.members.size()));
        row.set_totalpower(Saturate(team.SeasonPower()));
        row.set_wins(standing.wins);
        row.set_loses(standing.losses);
        // Only wins bring points: three wins at 2 points each make 6, however many losses there
        // are.
        row.set_points(static_cast<float>(standing.wins * world.rules.oneleague().pointsforwin()));
        row.set_scorefor(standing.scored);
        row.set_scoreallowed(standing.conceded);
    }
    return reply;
}

// The first function ranks and the second writes the row, so both must read the same figure for
// the order to make sense to the player.
Proto::League::GetPowerLeaderboardResponse GetPowerLeaderboard(World& world, const Empty&) {
    return LeagueLeaders<Proto::League::GetPowerLeaderboardResponse>(
        world, SeasonPower, [](auto& row, const Player& player) { row.set_power(Saturate(player.seasonPower)); });
}

Proto::League::GetScoreLeaderboardResponse GetScoreLeaderboard(World& world, const Empty&) {
    return LeagueLeaders<Proto::League::GetScoreLeaderboardResponse>(
        world, [](const Player& player) -> std::int64_t { return player.seasonScore; },
        [](auto& row, const Player& player) { row.set_scored(player.seasonScore); });
}

Proto::League::GetMvpLeaderboardResponse GetMvpLeaderboard(World& world, const Empty&) {
    return LeagueLeaders<Proto::League::GetMvpLeaderboardResponse>(
        world, [](const Player& player) -> std::int64_t { return player.seasonMedals.Points(); },
        [](auto& row, const Player& player) {
            // The row shows the medals one by one, but the order comes from their combined points,
            // so more gold alone does not ensure a higher place.
            row.set_gold(player.seasonMedals.gold);
            row.set_silver(player.seasonMedals.silver);
            row.set_bronze(player.seasonMedals.bronze);
        });
}

UserRanking GetTopUsersByLevel(World& world, const Proto::Leaderboard::GetTopUsersByLevelRequest& request) {
    return RankPlayers(world, request, [](const Player& player) -> std::int64_t { return player.level; });
}

UserRanking GetTopUsersByMedalPoints(World& world, const Proto::Leaderboard::GetTopUsersByMedalPointsRequest& request) {
    // Reads `medals`, where the MVP ranking of a league reads `seasonMedals`, so the two can order
    // the same players differently.
    return RankPlayers(world, request, [](const Player& player) -> std::int64_t { return player.medals.Points(); });
}

UserRanking GetTopUsersBySeasonPower(World& world, const Proto::Leaderboard::GetTopUsersBySeasonPowerRequest& request) {
    return RankPlayers(world, request, SeasonPower);
}

TeamRanking GetTopTeamsByLevel(World& world, const Proto::Leaderboard::GetTopTeamsByLevelRequest& request) {
    return RankTeams(world, request, [](const Team& team) -> std::int64_t { return team.SumLevel(); });
}

TeamRanking GetTopTeamsBySeasonPower(World& world, const Proto::Leaderboard::GetTopTeamsBySeasonPowerRequest& request) {
    // No return type is spelled out, so Team::SeasonPower must itself return std::int64_t for the
    // lambda to convert.
    return RankTeams(world, request, [](const Team& team) { return team.SeasonPower(); });
}

TeamRanking GetTopTeamsByStadiumLevel(World& world,
                                      const Proto::Leaderboard::GetTopTeamsByStadiumLevelRequest& request) {
    return RankTeams(world, request, [](const Team& team) -> std::int64_t { return team.StadiumLevel(); });
}

} // namespace Standin::Calls
