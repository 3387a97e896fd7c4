/*
 * Turns the world's matches into the replies for match lists, live states and cup brackets, and
 * carries out the player's actions on a match. Header fills what every form of a match has in
 * common; State adds the floors and, after the end, the best players, while Bracket sorts cup ties
 * by round. Replies are built afresh from the World on each call, and nothing is cached here.
 * MyFloorSide decides whether the player may still act on a floor, and ChangeEmoji depends on it.
 */
#include "standin/calls/Calls.h"

#include <algorithm>

namespace Standin::Calls {

namespace {

using Proto::Match::MatchMessage;
using Proto::Match::SubscriptionMatchState;
using FloorPlayers = google::protobuf::RepeatedPtrField<Proto::Match::FloorPlayerState>;

// The bonuses and the number of players online are worked out when the reply is built, so they
// follow the team as it is now, even for a match long finished. Both venue bonuses are sent for
// either side, whether it plays at home or away.
void Fill(Proto::Match::MatchTeam& side, const World& world, const Team& team) {
    side.set_teamid(team.id);
    side.set_teamname(team.name);
    side.set_region(team.region);
    side.set_logourl(team.logoUrl);
    side.set_onlineplayers(static_cast<int>(std::ranges::count(team.members, true, &Player::online)));
    side.set_liveonetimeenergybonus(world.LiveBonus(team));
    side.set_homematchpowerbonusperc(world.FacilityBonus(team, Proto::Settings::PLAYGROUND));
    side.set_awaymatchpowerbonusperc(world.FacilityBonus(team, Proto::Settings::TRANSPORT));
    side.set_expbonusperc(world.FacilityBonus(team, Proto::Settings::TRAINING_GROUND));
}

// Serves both MatchMessage and SubscriptionMatchState, which share these field names. Both team
// pointers are dereferenced, so a match must name two teams even when an earlier tie has yet to
// decide them.
template <typename Reply>
Reply Header(const World& world, const Match& match) {
    Reply header;
    header.set_matchid(match.id);
    header.set_type(match.type);
    header.set_status(match.status);
    header.set_matchtime(TimeText(match.start));
    header.set_seasonday(match.seasonDay);
    Fill(*header.mutable_hometeam(), world, *match.teams[kHome]);
    Fill(*header.mutable_awayteam(), world, *match.teams[kAway]);
    header.mutable_score()->set_homescore(match.Score(kHome));
    header.mutable_score()->set_awayscore(match.Score(kAway));
    // The winner is left unset until the match has finished. After that, whatever Leader returns
    // other than kHome is reported as an away win; there is no draw.
    if (match.Finished())
        header.mutable_score()->set_winner(match.Leader() == kHome ? Proto::Match::HOME : Proto::Match::AWAY);
    // A single flag is enough because only this server's one player can claim, so at most one id
    // is listed.
    if (match.liveBonusClaimed)
        header.add_claimedlivebonususerids(world.me.id);
    // One `round` member serves every cup. The cast for the league cup keeps the number and
    // changes only the type, so both round enums must use the same numbers for the same rounds.
    // The super cup has a single round and ignores the member.
    if (match.type == Proto::Match::WORLD_CUP)
        header.set_worldcupround(match.round);
    else if (match.type == Proto::Match::LEAGUE_CUP)
        header.set_leaguecupround(static_cast<Proto::Match::LeagueCupRound>(match.round));
    else if (match.type == Proto::Match::SUPER_CUP)
        header.set_supercupround(Proto::Match::SC_FINALE);
    return header;
}

// The order of `side.players` decides the role: the first kOwners seats become owners and the rest
// assistants. If kOwners were 3, five seats would give three owners and two assistants. The size
// is read again for each seat, so `owners` must be empty at the start.
void Fill(FloorPlayers& owners, FloorPlayers& assistants, const FloorSide& side) {
    for (const FloorPlayer& seat : side.players) {
        auto& entry = *(owners.size() < FloorSide::kOwners ? owners : assistants).Add();
        entry.set_userid(seat.player->id);
        entry.set_username(seat.player->name);
        entry.set_bot(seat.player->bot);
        entry.set_kitnumber(seat.player->kitNumber);
        entry.set_captain(seat.player->team && seat.player->team->captain == seat.player);
        entry.set_power(seat.power);
        entry.set_emojiid(seat.emoji);
    }
}

// The order counts from 0, since the entry is already in the list when the size is read: the first
// has size 1 and order 0. The ranking itself is the order in which BestPlayers returns them.
void AddBestPlayers(SubscriptionMatchState& state, const Match& match) {
    for (const FloorPlayer& best : match.BestPlayers()) {
        auto& entry = *state.add_matchmvp();
        entry.set_order(state.matchmvp_size() - 1);
        entry.set_userid(best.player->id);
        entry.set_username(best.player->name);
        entry.set_level(best.player->level);
        entry.set_power(best.power);
        // This is the player's team at the time of the reply. Someone who has changed teams since
        // the match appears with the new one, and someone without a team gets no team fields.
        if (const Team* team = best.player->team) {
            entry.set_teamid(team->id);
            entry.set_teamname(team->name);
        }
    }
}

// Floors are numbered from 0 in the order in which the match holds them. Both sides' power and
// score are sent for undecided floors too.
SubscriptionMatchState State(const World& world, const Match& match) {
    auto state = Header<SubscriptionMatchState>(world, match);
    for (const Floor& floor : match.floors) {
        auto& entry = *state.add_floors();
        entry.set_floor(state.floors_size() - 1);
        entry.set_floorid(floor.id);
        entry.set_matchid(match.id);
        entry.set_start(TimeText(floor.start));
        entry.set_end(TimeText(floor.end));
        entry.set_winner(floor.winner);
        entry.set_homepower(floor.sides[kHome].Power());
        entry.set_awaypower(floor.sides[kAway].Power());
        entry.set_homescore(floor.sides[kHome].score);
        entry.set_awayscore(floor.sides[kAway].score);
        Fill(*entry.mutable_homeownerplayers(), *entry.mutable_homeassistingplayers(), floor.sides[kHome]);
        Fill(*entry.mutable_awayownerplayers(), *entry.mutable_awayassistingplayers(), floor.sides[kAway]);
    }
    if (match.Finished())
        AddBestPlayers(state, match);
    return state;
}

// Each cup has one group, so the enum's number is enough for an id: a value of 3 gives "cup-3".
// Renumbering the enum changes the ids.
std::string GroupId(Proto::Match::MatchType cup) {
    return "cup-" + std::to_string(cup);
}

// The pointers lead into `world.matches`, so use them before anything adds or removes matches. A
// correct id for a cup without ties gives an empty list, not a refusal.
std::vector<const Match*> CupMatches(const World& world, Proto::Match::MatchType cup, const std::string& groupId) {
    Require(groupId == GroupId(cup), Code::NotFound, "There is no such cup group");
    std::vector<const Match*> ties;
    for (const Match& match : world.matches) {
        if (match.type == cup)
            ties.push_back(&match);
    }
    return ties;
}

template <typename Reply>
Reply Bracket(const World& world, Proto::Match::MatchType cup, const std::string& groupId) {
    Reply reply;
    // Returns the place for a tie and, for the repeated rounds, adds it, so it must be called
    // exactly once per match. The final and the third-place match have one place each, where a
    // second such tie would overwrite the first. Any round not named here goes to round one.
    const auto slotFor = [&](Proto::Match::WorldCupRound round) {
        switch (round) {
        case Proto::Match::QUARTERFINALS:
            return reply.add_quarterfinalmatches();
        case Proto::Match::SEMIFINALS:
            return reply.add_semifinalmatches();
        case Proto::Match::FINALS:
            return reply.mutable_finalsmatch();
        case Proto::Match::THIRD_PLACE:
            return reply.mutable_thirdplacematch();
        default:
            return reply.add_roundonematches();
        }
    };
    for (const Match* match : CupMatches(world, cup, groupId))
        *slotFor(match->round) = Header<MatchMessage>(world, *match);
    return reply;
}

} // namespace

// The status of the tie does not matter, so a team that has been knocked out still gets the id.
std::string CupGroupId(const World& world, const Team& team, Proto::Match::MatchType cup) {
    const auto isTie = [&](const Match& match) { return match.type == cup && match.SideOf(&team); };
    return std::ranges::any_of(world.matches, isTie) ? GroupId(cup) : "";
}

// Returns a reference into the world, so what the caller changes on it takes effect directly. A
// floor can be closed while its match is still running, which is why the floor is checked apart
// from the match.
FloorSide& MyFloorSide(World& world, const std::string& floorId) {
    const auto [match, floor] = world.FloorById(floorId);
    const int side = world.MySide(match);
    Require(match.status != Proto::Match::SCHEDULED, Code::FailedPrecondition, "The match is not open yet");
    // The comparison is strict: someone who joined at 12:00:00 is refused for a match that began
    // at 12:00:00 but not for one that begins a second later.
    Require(match.start > world.account.joinedTeamAt, Code::FailedPrecondition, "The match began before you joined");
    Require(!floor.Decided(), Code::FailedPrecondition, "The floor has ended");
    return floor.sides.at(side);
}

Proto::Match::ListFutureMatchResponse ListFutureMatch(World& world, const Empty&) {
    // A cup tie that only names the team as the likely winner of an open one is not its match yet.
    std::set<const Match*> projected;
    Proto::Match::ListFutureMatchResponse reply;
    for (const Match& match : world.matches) {
        if (match.Finished() || !match.SideOf(world.me.team))
            continue;
        // An unfinished tie marks the ties it leads to, so an open semi-final hides the final and
        // the third-place match. Once it has finished it is skipped above and marks nothing, and
        // the final appears. This works only if a tie stands before its successors in
        // `world.matches`. Hidden ties mark their own successors too, which covers longer chains.
        // A null successor does no harm, as no match has that address.
        projected.insert({match.winnerGoesTo.match, match.loserGoesTo.match});
        if (!projected.contains(&match))
            *reply.add_matches() = Header<MatchMessage>(world, match);
    }
    return reply;
}

// A team with a negative league is treated like no team, and both get the matches of league 0. A
// day without league matches gives an empty list.
Proto::Match::ListMatchByDayResponse ListMatchByDay(World& world, const Proto::Match::ListMatchByDayRequest& request) {
    // The client learns the season's end from this list, also for a player without a league.
    const int league = world.me.team ? std::max(0, world.me.team->league) : 0;
    const auto inLeague = [&](const Team* team) { return team->league == league; };
    Proto::Match::ListMatchByDayResponse reply;
    for (const Match& match : world.matches) {
        if (match.type == Proto::Match::LEAGUE && match.seasonDay == request.seasonday() &&
            std::ranges::any_of(match.teams, inLeague))
            *reply.add_matches() = Header<MatchMessage>(world, match);
    }
    return reply;
}

SubscriptionMatchState GetSubscriptionMatchState(World& world, const Proto::Match::GetMatchStateRequest& request) {
    return State(world, world.MatchById(request.matchid()));
}

// The flag and the credit follow all the checks, so a refused claim uses nothing up. The amount is
// worked out at the moment of the claim by LiveBonus, the same function that fills the bonus shown
// in the match header.
Proto::Profile::GetMyProfileResponse ClaimLiveBonus(World& world, const Proto::Match::ClaimLiveBonusRequest& request) {
    Match& match = world.MatchById(request.matchid());
    const Team& team = *match.teams.at(world.MySide(match));
    Require(match.status == Proto::Match::LIVE, Code::FailedPrecondition, "The match is not live");
    Require(!match.liveBonusClaimed, Code::AlreadyExists, "You have claimed this bonus already");
    match.liveBonusClaimed = true;
    world.Credit(world.LiveBonus(team), 0);
    return GetMyProfile(world, {});
}

Empty ChangeEmoji(World& world, const Proto::Match::ChangeEmojiRequest& request) {
    // An id that is not in the list of paid emojis counts as free, even if the rules do not know
    // it at all.
    const bool paid = std::ranges::count(world.rules.match().paidemojis(), request.emojiid(),
                                         &Proto::Settings::MatchEmojiSetting::id) > 0;
    Require(!paid || world.account.ownsSeasonPass, Code::PermissionDenied, "This emoji needs the season pass");
    // The pass is checked before the seat is fetched, so a refusal never gets as far as the floor.
    MyFloorSide(world, request.floorid()).Seat(world.me).emoji = request.emojiid();
    return {};
}

// The start lies one second ahead. That also satisfies the strict comparison in MyFloorSide for a
// player who has joined a team at this very moment.
SubscriptionMatchState CreatePvPMatch(World& world, const Empty&) {
    return State(world, world.AddFriendly(world.now + std::chrono::seconds(1), Proto::Match::PVP_1v1));
}

/// Ends the own team's live matches and starts a fresh one.
Empty ResetDebugMatches(World& world, const Empty&) {
    const Team& team = world.MyTeam();
    for (Match& match : world.matches) {
        // Scheduled matches of the team and live matches of other teams are left as they are.
        if (match.status == Proto::Match::LIVE && match.SideOf(&team))
            world.PlayOut(match);
    }
    // Added after the loop, so that the fresh match cannot be among those played out.
    world.AddFriendly(world.now + std::chrono::seconds(1));
    return {};
}

Proto::WorldCup::GetWorldCupGroupResponse GetWorldCupGroup(World& world,
                                                           const Proto::WorldCup::GetWorldCupGroupRequest& request) {
    // Bracket refuses a wrong id before anything is filled in, so the id copied into the reply
    // below is always the cup's own.
    auto reply =
        Bracket<Proto::WorldCup::GetWorldCupGroupResponse>(world, Proto::Match::WORLD_CUP, request.worldcupgroupid());
    reply.set_worldcupgroupid(request.worldcupgroupid());
    return reply;
}

Proto::LeagueCup::GetLeagueCupGroupResponse
GetLeagueCupGroup(World& world, const Proto::LeagueCup::GetLeagueCupGroupRequest& request) {
    auto reply = Bracket<Proto::LeagueCup::GetLeagueCupGroupResponse>(world, Proto::Match::LEAGUE_CUP,
                                                                      request.leaguecupgroupid());
    reply.set_leaguecupgroupid(request.leaguecupgroupid());
    return reply;
}

// Does without Bracket, as the super cup has no further rounds: all its matches go into the
// round-one list, though their headers call them the final.
Proto::SuperCup::GetSuperCupGroupResponse GetSuperCupGroup(World& world,
                                                           const Proto::SuperCup::GetSuperCupGroupRequest& request) {
    Proto::SuperCup::GetSuperCupGroupResponse reply;
    reply.set_supercupgroupid(request.supercupgroupid());
    for (const Match* match : CupMatches(world, Proto::Match::SUPER_CUP, request.supercupgroupid()))
        *reply.add_roundonematches() = Header<MatchMessage>(world, *match);
    return reply;
}

} // namespace Standin::Calls
