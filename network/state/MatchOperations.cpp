/*
 * Loads fixtures, cup groups, leaderboards and the season's end, and picks the next match of a
 * cup. The Render methods ask asynchronously and raise an event with the reply; league, world cup
 * and league cup days share one request counter, so a reply for a day that is no longer wanted is
 * dropped. The blocking cup getters read the team from its guarded copy and keep the last group
 * fetched per cup, from which the next match is chosen. Rankings need the player's ids and fetch
 * the profile if none are published.
 */
#include "engine/time/WallClock.h"
#include "network/state/StateInternals.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/league/table/LeagueTableScrollView.h"
#include "ui/meta/rankings/RankingUnit.h"

namespace Network {
namespace {

namespace Log = Engine::Log;
using Engine::ToQt;
using Proto::Match::MatchMessage;
using Proto::Team::GetTeamResponse;
using UI::Meta::RankingUnit;
using Matches = std::vector<MatchMessage>;
using GroupIdField = const std::string& (GetTeamResponse::*)() const;

// Added by GetSeasonEnd to the kick-off of the last season day: a start at 20:00 gives an end at
// 20:30.
constexpr std::chrono::minutes kLastMatchDuration{30};

/// A time that cannot be read counts as long past.
QDateTime TimeOf(const MatchMessage& match) {
    return UI::Times::Parse(match.matchtime()).value_or(StateManager::EarliestTime());
}

// The getter passed in picks the cup, so one function serves the three of them. No team gives an
// empty id, which the Render methods take as not playing in that cup.
QString GroupIdOf(const TeamPtr& team, GroupIdField field) {
    return team ? ToQt((*team.*field)()) : QString();
}

/// The four match days of a knock-out cup; the last holds the third-place match and the final.
template <typename Group>
std::array<Matches, 4> StagesOf(const Group& group) {
    // The presence checks keep empty default messages out of the list. The third-place match goes
    // first, so it stands for the last day wherever front() is used.
    Matches lastDay;
    if (group.has_thirdplacematch())
        lastDay.push_back(group.thirdplacematch());
    if (group.has_finalsmatch())
        lastDay.push_back(group.finalsmatch());
    return {ToVector(group.roundonematches()), ToVector(group.quarterfinalmatches()),
            ToVector(group.semifinalmatches()), std::move(lastDay)};
}

// Takes the first match of each stage as its match day and leaves out stages not yet drawn: a
// group with the first round and quarter-finals gives two entries. The order of StagesOf keeps
// them in playing order, as GetNextMatch needs. With no stage filled, GetNextMatch throws.
template <typename Group>
NextMatch NextStageOf(const Group& group) {
    Matches matchDays;
    for (const Matches& stage : StagesOf(group)) {
        if (!stage.empty())
            matchDays.push_back(stage.front());
    }
    return StateManager::GetNextMatch(matchDays);
}

using Delivery = std::function<void(const Matches&, Proto::Match::MatchType)>;

/// Delivers a day's matches unless another day has been asked for meanwhile: replies may overtake each other.
Delivery DeliveryOfNextRequest(quint64& requests) {
    // The counter rises when the delivery is made, not when the reply comes. If day 3 gets number
    // 5 and day 4 then gets 6, the reply for day 3 finds 5 != 6 and is dropped. The counter is
    // held by reference, so it must outlive the pending replies.
    return [&requests, request = ++requests](const Matches& matches, Proto::Match::MatchType type) {
        if (request == requests)
            StateManager::OnMatchesLoaded.Raise(matches, type);
    };
}

// What tells one cup from another in RenderCupDay. A copy travels with the pending request, so the
// two texts must be literals or live as long.
struct KnockOutCup {
    const char* name;
    const char* errorLabel;
    Proto::Match::MatchType type;
    GroupIdField groupId;
};

// The server is asked for the whole group, and the stage whose first match falls on the given day
// is delivered. If no stage does, no event is raised. The list method is passed as a member
// pointer because the cups have different group types.
template <typename Group>
void RenderCupDay(const KnockOutCup& cup, int day, const TeamPtr& team, ServerClient& client,
                  Engine::Task<Group> (ServerClient::*list)(const QString&), const Delivery& deliver) {
    Log::Info("fetching {0} matches for day {1}", cup.name, day);
    const QString groupId = GroupIdOf(team, cup.groupId);
    if (groupId.isEmpty())
        return;
    const auto render = [cup, day, deliver](const Group& group) {
        for (const Matches& stage : StagesOf(group)) {
            if (stage.empty() || stage.front().seasonday() != day)
                continue;
            Log::Info("Fetched {0} future matches", cup.name);
            deliver(stage, cup.type);
        }
    };
    FrameTaskRunner::RunTask((client.*list)(groupId), {}, render, FrameTaskRunner::LogError(cup.errorLabel));
}

// Uses the kept group if the caller allows it and the id matches; otherwise it blocks on a fetch.
// With group A kept, a request for B goes to the server even when withoutRequest is true. The lock
// is not held during the call, so two threads may both fetch, and the later Set stays. A fetch
// that throws leaves the kept group in place.
template <typename Group>
std::shared_ptr<const Group> KeptOrFetched(Guarded<KeptGroup<Group>>& last, bool withoutRequest, const QString& id,
                                           ServerClient& client, Group (ServerClient::*fetch)(const QString&)) {
    if (const KeptGroup<Group> kept = last.Get(); withoutRequest && kept.group && kept.id == id)
        return kept.group;
    auto group = std::make_shared<const Group>((client.*fetch)(id));
    last.Set({id, group});
    return group;
}

// Fetched ids are returned but not stored, so until SetUserProfile publishes some, each ranking
// call costs an extra profile request.
PlayerIds KnownOrFetched(const std::optional<PlayerIds>& known, ServerClient& client) {
    if (known)
        return *known;
    Log::Warning("This should be very rare call.");
    const auto profile = client.GetMyProfileBlocking();
    return {ToQt(profile.userid()), ToQt(profile.currentteamid())};
}

} // namespace

// Refreshes the profile first and asks for the matches when that has ended, even if the refresh
// was skipped or failed.
void StateManager::RenderMatches() {
    Log::Info("fetching matches:");
    const auto render = [](const Proto::Match::ListFutureMatchResponse& reply) {
        Log::Info("Fetched {0} future matches", reply.matches_size());
        Matches matches = ToVector(reply.matches());
        // Sorts by parsed time, not by text. Matches with equal times keep the server's order, and
        // those with an unreadable time come first.
        std::ranges::stable_sort(matches, std::less{}, TimeOf);
        OnMatchesLoaded.Raise(matches, Proto::Match::MATCH_TYPE_DEFAULT);
    };
    FetchUserAsync([this, render] {
        FrameTaskRunner::RunTask(_client->FetchMatches(), {}, render, FrameTaskRunner::LogError("FetchMatches"));
    });
}

// Day 0 stands for the current season day of the profile. Looking that up blocks if no profile is
// stored.
void StateManager::RenderLeagueMatches(int day) {
    if (day == 0)
        day = GetUserProfile()->currentseasonday();
    Log::Info("fetching matches for day {0}", day);
    const Delivery deliver = DeliveryOfNextRequest(_internals->dayRequests);
    _client->FetchDayMatchesAsync(day, [deliver](const Proto::Match::ListMatchByDayResponse& reply) {
        Log::Info("Fetched {0} future matches", reply.matches_size());
        deliver(ToVector(reply.matches()), Proto::Match::LEAGUE);
    });
}

// The delivery is created before RenderCupDay checks the group id. So a call for a team outside
// the cup sends nothing, yet still makes earlier day requests outdated. The same holds for
// RenderLeagueCupMatches.
void StateManager::RenderWorldCupMatches(int day) {
    RenderCupDay({"world cup", "GetWorldCupMatches", Proto::Match::WORLD_CUP, &GetTeamResponse::currentworldcupgroupid},
                 day, _userTeam, *_client, &ServerClient::ListWorldCupMatches,
                 DeliveryOfNextRequest(_internals->dayRequests));
}

void StateManager::RenderLeagueCupMatches(int day) {
    RenderCupDay(
        {"league cup", "GetLeagueCupMatches", Proto::Match::LEAGUE_CUP, &GetTeamResponse::currentleaguecupgroupid}, day,
        _userTeam, *_client, &ServerClient::ListLeagueCupMatches, DeliveryOfNextRequest(_internals->dayRequests));
}

void StateManager::RenderSuperCupMatches(bool onlyMine) {
    Log::Info("fetching super cup matches");
    const QString groupId = GroupIdOf(_userTeam, &GetTeamResponse::currentsupercupgroupid);
    if (groupId.isEmpty())
        return;
    // The id check above has ruled out a null team, so _userTeam can be read here. Its id is
    // copied because the team may be replaced before the reply comes.
    const auto render = [onlyMine,
                         teamId = _userTeam->teamid()](const Proto::SuperCup::GetSuperCupGroupResponse& group) {
        Matches matches = ToVector(group.roundonematches());
        if (onlyMine) {
            // Keeps the first match in which the team plays, at home or away. If there is none,
            // listeners still receive an empty list.
            const auto mine = std::ranges::find_if(matches, [&](const MatchMessage& match) {
                return match.hometeam().teamid() == teamId || match.awayteam().teamid() == teamId;
            });
            matches = mine == matches.end() ? Matches() : Matches{*mine};
        }
        OnMatchesLoaded.Raise(matches, Proto::Match::SUPER_CUP);
        Log::Info("Fetched super cup future matches");
    };
    FrameTaskRunner::RunTask(_client->ListSuperCupMatches(groupId), {}, render,
                             FrameTaskRunner::LogError("GetSuperCupMatches"));
}

// The table is looked up when the reply arrives, because the view may have appeared or gone since
// the request. OnTeamScreenLoaded is raised even without a table.
void StateManager::RenderLeagueTable() {
    Log::Info("Rendering league table...");
    _client->ListLeagueAsync([](const Proto::League::GetLeagueGroupResponse& reply) {
        if (auto* table = Engine::TryFindOfType<UI::Meta::LeagueTableScrollView>()) {
            table->setTeamToRender(reply);
            table->Render();
        }
        OnTeamScreenLoaded.Raise();
    });
}

// Reads the team from the guarded copy instead of _userTeam, which belongs to the main thread.
// Without an id the player's own group is meant; with one, another group can be read, and it then
// replaces the kept one.
std::shared_ptr<const Proto::WorldCup::GetWorldCupGroupResponse>
StateManager::GetWorldCupMatches(bool withoutRequest, const std::optional<QString>& id) {
    const QString own = GroupIdOf(_internals->team.Get(), &GetTeamResponse::currentworldcupgroupid);
    return KeptOrFetched(_internals->lastWorldCupGroup, withoutRequest, id.value_or(own), *_client,
                         &ServerClient::ListWorldCupMatchesBlocking);
}

std::shared_ptr<const Proto::LeagueCup::GetLeagueCupGroupResponse>
StateManager::GetLeagueCupMatches(bool withoutRequest, const std::optional<QString>& id) {
    const QString own = GroupIdOf(_internals->team.Get(), &GetTeamResponse::currentleaguecupgroupid);
    return KeptOrFetched(_internals->lastLeagueCupGroup, withoutRequest, id.value_or(own), *_client,
                         &ServerClient::ListLeagueCupMatchesBlocking);
}

std::shared_ptr<const Proto::SuperCup::GetSuperCupGroupResponse>
StateManager::GetSuperCupMatches(bool withoutRequest, const std::optional<QString>& id) {
    const QString own = GroupIdOf(_internals->team.Get(), &GetTeamResponse::currentsupercupgroupid);
    return KeptOrFetched(_internals->lastSuperCupGroup, withoutRequest, id.value_or(own), *_client,
                         &ServerClient::ListSuperCupMatchesBlocking);
}

// Accepts the kept group, so it blocks if the player's own group is not the one kept. The answer
// is as old as that group.
NextMatch StateManager::GetNextWCMatch() {
    return NextStageOf(*GetWorldCupMatches(true));
}

NextMatch StateManager::GetNextLCMatch() {
    return NextStageOf(*GetLeagueCupMatches(true));
}

// The super cup is treated as a single match day, so its first match is the answer whether or not
// it has been played, and it is marked as the first day.
NextMatch StateManager::GetNextSCMatch() {
    const auto group = GetSuperCupMatches(true);
    if (group->roundonematches().empty())
        throw std::out_of_range("The super cup has no match.");
    const MatchMessage& first = group->roundonematches(0);
    return {first.seasonday(), TimeOf(first), true};
}

// Expects the match days in order of time and picks the first that has not kicked off. With days
// on 1, 3 and 5 May, 2 May gives the second. On 6 May the search runs off the end and the last day
// is returned. The final field is true when the first day is still ahead; after the end it is
// false, even for a list of one.
NextMatch StateManager::GetNextMatch(const Matches& matchDays) {
    if (matchDays.empty())
        throw std::out_of_range("The cup has no match.");
    const QDateTime now = Engine::WallClock::Now();
    const auto next = std::ranges::find_if(matchDays, [&](const MatchMessage& match) { return TimeOf(match) >= now; });
    const MatchMessage& match = next == matchDays.end() ? matchDays.back() : *next;
    return {match.seasonday(), TimeOf(match), next == matchDays.begin()};
}

// Blocks on the server. The id is resolved before the unit is checked, so an unsupported unit such
// as Medals can cost a profile request before it throws.
Proto::Leaderboard::ListLeaderboardTeamsResponse StateManager::ListTopTeams(const QString& region, RankingUnit unit,
                                                                            int limit) {
    const QString teamId = KnownOrFetched(_internals->playerIds.Get(), *_client).teamId;
    switch (unit) {
    case RankingUnit::Level:
        return _client->ListLeaderboardTeamByLevel(teamId, region, limit);
    case RankingUnit::SeasonPower:
        return _client->ListLeaderboardTeamBySeasonPower(teamId, region, limit);
    case RankingUnit::StadiumLevel:
        return _client->ListLeaderboardTeamByStadiumLevel(teamId, region, limit);
    default:
        throw std::invalid_argument(fmt::format("No API in ListTopTeams for {0}", UI::Meta::NameOf(unit)));
    }
}

// Mirrors ListTopTeams with the user id, but the supported units differ: Medals works here, while
// StadiumLevel throws.
Proto::Leaderboard::ListLeaderboardUsersResponse StateManager::ListTopPlayers(const QString& region, RankingUnit unit,
                                                                              int limit) {
    const QString userId = KnownOrFetched(_internals->playerIds.Get(), *_client).userId;
    switch (unit) {
    case RankingUnit::Level:
        return _client->ListLeaderboardUserByLevel(userId, region, limit);
    case RankingUnit::Medals:
        return _client->ListLeaderboardUserByMedal(userId, region, limit);
    case RankingUnit::SeasonPower:
        return _client->ListLeaderboardUserBySeasonPower(userId, region, limit);
    default:
        throw std::invalid_argument(fmt::format("No API in ListTopPlayers for {0}", UI::Meta::NameOf(unit)));
    }
}

void StateManager::GetPowerLeaders(Completion<Proto::League::GetPowerLeaderboardResponse> onComplete) {
    _client->GetPowerLeaderboardAsync(std::move(onComplete));
}

void StateManager::GetScoreLeaders(Completion<Proto::League::GetScoreLeaderboardResponse> onComplete) {
    _client->GetScoreLeaderboardAsync(std::move(onComplete));
}

void StateManager::GetMvpLeaders(Completion<Proto::League::GetMvpLeaderboardResponse> onComplete) {
    _client->GetMvpLeaderboardAsync(std::move(onComplete));
}

Engine::Task<Proto::Match::SubscriptionMatchState> StateManager::CreatePvPMatch() {
    return _client->CreatePvPMatch();
}

// Derives the end from the first match of the last season day. A failed request, an empty day and
// an unreadable time all give EarliestTime, so the caller has to tell that value from a real date.
Engine::Task<QDateTime> StateManager::GetSeasonEnd() {
    Log::Warning("Fetching league matches to get match time this shouldn't happen too often!");
    const auto lastDay = _client->FetchDayMatches(GetGameSettings().oneleague().maxseasonday());
    std::optional<QDateTime> kickOff;
    try {
        const Proto::Match::ListMatchByDayResponse reply = co_await lastDay;
        if (!reply.matches().empty())
            kickOff = UI::Times::Parse(reply.matches(0).matchtime());
    } catch (const std::exception& failure) {
        Log::Info("The season's end is unknown: {0}", failure.what());
    }
    co_return kickOff ? kickOff->addDuration(kLastMatchDuration) : EarliestTime();
}

} // namespace Network
