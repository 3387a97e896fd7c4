/*
 * Carries a match from scheduled to finished: line-ups are drawn a day before the start, others
 * spin on the open floor, and floors are decided one by one as their time runs out. The last
 * decided floor either adds an extra floor on a tied score or leads to Finish, which pays bricks
 * and medals, moves teams on to later cup matches and hands out the signed-in player's rewards.
 * The random draws share `dice`, so changing their order or number changes what follows for a
 * given seed.
 */
#include "standin/world/World.h"

#include <algorithm>

namespace Standin {

namespace {

constexpr std::chrono::hours kOpensBeforeStart{24};
/// Each push closes the emoji picker, so the others spin in rounds that leave time to choose.
constexpr std::chrono::seconds kSpinRound{4};
constexpr int kSpinChancePerRound = 75;
constexpr int kEmojiChance = 12;
constexpr int kCupFavour = 3;

Proto::Match::CupPositionRound CupPosition(Proto::Match::WorldCupRound round, bool won) {
    if (round == Proto::Match::FINALS)
        return won ? Proto::Match::CUP_FIRST : Proto::Match::CUP_SECOND;
    if (round == Proto::Match::THIRD_PLACE)
        return won ? Proto::Match::CUP_THIRD : Proto::Match::CUP_FOURTH;
    return round == Proto::Match::FIRST_ROUND ? Proto::Match::CUP_FIRST_ROUND : Proto::Match::CUP_QUARTERFINAL;
}

} // namespace

// The steps follow on without else, so one call can catch up over several states after a jump in
// time.
void World::AdvanceMatch(Match& match) {
    if (match.status == Proto::Match::SCHEDULED && now >= match.start - kOpensBeforeStart) {
        match.status = Proto::Match::READY;
        DrawLineups(match);
    }
    if (match.status == Proto::Match::READY && now >= match.start)
        match.status = Proto::Match::LIVE;
    // At 150 s after the start, the floors ending at 60 s and 120 s are decided and the one ending
    // at 180 s stays open. OpenFloor is asked anew since deciding a floor may add another.
    while (match.status == Proto::Match::LIVE && match.OpenFloor() && match.OpenFloor()->end <= now)
        DecideNextFloor(match);
}

void World::PlayOut(Match& match) {
    // A match that is READY or LIVE has its line-ups already; drawing again would discard the
    // spins made on them.
    if (match.status == Proto::Match::SCHEDULED)
        DrawLineups(match);
    while (match.OpenFloor())
        DecideNextFloor(match);
}

void World::DrawLineups(Match& match) {
    for (Floor& floor : match.floors) {
        if (!floor.Decided())
            DrawLineup(match, floor);
    }
}

/// Players may spin on a floor before it begins, so each starts with some power. The signed-in player stands only on
/// floors of the past and on those where they spin.
void World::DrawLineup(const Match& match, Floor& floor) {
    for (const int side : {kHome, kAway}) {
        const Team& team = *match.teams.at(side);
        // Only past floors of the own team's matches that lead on to another match are favoured,
        // which leaves out one whose winner goes nowhere.
        const bool favoured = _writingHistory && &team == me.team && match.winnerGoesTo.match && floor.end <= now;
        const int size = static_cast<int>(team.members.size());
        std::vector<FloorPlayer>& seats = floor.sides.at(side).players;
        seats.clear();
        const int count = std::min(size, dice.Between(4, 5));
        seats.reserve(count);
        // Members are taken in a row from a random start and wrap around: with 7 members, start 6
        // and count 4, these are 6, 0, 1, 2. As count is at most size, nobody sits twice.
        const int first = dice.Between(0, size);
        for (int seat = 0; seat < count; ++seat) {
            Player* player = team.members[(first + seat) % size];
            if (player == &me && !(_writingHistory && floor.end <= now))
                continue;
            int power = dice.Between(rules.match().floorbotminpower(), rules.match().floorbotmaxpower());
            // Power 50 at level 10 gives 55, or 165 if favoured; from the third seat on a third of
            // that counts, 18 or 55. The integer divisions drop fractions.
            power = power * (100 + player->level) / 100 * (favoured ? kCupFavour : 1);
            seats.push_back({player, seat < FloorSide::kOwners ? power : power / 3, {}});
        }
    }
}

void World::LetOthersSpin(Match& match) {
    Floor* floor = match.OpenFloor();
    // The rest runs only in seconds divisible by 4; a world that jumps over such a second misses
    // the round.
    if (!floor || now.time_since_epoch() % kSpinRound >= std::chrono::seconds(1))
        return;
    for (FloorSide& side : floor->sides) {
        if (side.players.empty() || !dice.Percent(kSpinChancePerRound))
            continue;
        FloorPlayer& seat = dice.Pick(side.players);
        // Drawing the signed-in player costs the side its spin, since nobody spins for them.
        if (seat.player == &me)
            continue;
        seat.power += rules.match().spinbasepower() * dice.Between(2, 11);
        if (dice.Percent(kEmojiChance) && !rules.match().freeemojis().empty())
            seat.emoji = dice.Pick(rules.match().freeemojis()).id();
    }
}

void World::DecideNextFloor(Match& match) {
    Floor& floor = *match.OpenFloor();
    // Below twelve floors, equal power leaves a floor without a score; with twelve, home wins it,
    // so the last floor does not stay level.
    const bool mustDecide = match.floors.size() == Match::kMostFloors;
    const int lead = floor.sides[kHome].Power() - floor.sides[kAway].Power();

    if (lead == 0 && !mustDecide) {
        // NONE differs from the default, so the floor counts as decided and OpenFloor moves on.
        floor.winner = Proto::Match::NONE;
    } else {
        const int winner = lead >= 0 ? kHome : kAway;
        const auto& result = dice.PickWeighted(rules.match().floorcalculationformula().winpool());
        floor.winner = winner == kHome ? Proto::Match::HOME : Proto::Match::AWAY;
        floor.sides.at(winner).score = result.winnerscore();
        floor.sides.at(1 - winner).score = result.looserscore();
    }

    for (const FloorSide& side : floor.sides) {
        for (const FloorPlayer& seat : side.players) {
            seat.player->seasonPower += seat.power;
            seat.player->totalPower += seat.power;
        }
        if (side.score > 0 && !side.players.empty()) {
            // All points of a side go to its strongest player, the first seated one on equal
            // power.
            Player& scorer = *std::ranges::max_element(side.players, {}, &FloorPlayer::power)->player;
            scorer.seasonScore += side.score;
            scorer.totalScore += side.score;
        }
    }

    if (match.OpenFloor())
        return;
    if (match.Score(kHome) == match.Score(kAway)) {
        // Adding a floor may move the vector's contents, so `floor` must not be used after this.
        // The new floor starts where the last ended and may already be over for AdvanceMatch.
        match.AddFloor();
        DrawLineup(match, match.floors.back());
    } else {
        Finish(match);
    }
}

void World::Finish(Match& match) {
    // Set before the rewards, because RewardStanding looks for league matches not yet finished and
    // would otherwise count this one.
    match.status = Proto::Match::FINISHED;
    const int winner = match.Leader();
    for (const int side : {kHome, kAway}) {
        Team& team = *match.teams.at(side);
        const bool won = side == winner;
        for (Player* member : team.members)
            ++(won ? member->gamesWon : member->gamesLost);
        const auto& league = rules.oneleague();
        team.bricks += (won ? league.matchwonteamreward() : league.matchlostteamreward()).bricks() +
                       FacilityBonus(team, Proto::Settings::MAINTENANCE);

        // Cup pairings fill up this way: the place in the later match is pointed at the team that
        // arrives there.
        if (const Match::Place& place = won ? match.winnerGoesTo : match.loserGoesTo; place.match)
            place.match->teams.at(place.side) = &team;
    }

    constexpr std::array kMedals{&Medals::gold, &Medals::silver, &Medals::bronze};
    std::size_t place = 0;
    for (const FloorPlayer& best : match.BestPlayers()) {
        const auto medal = kMedals.at(place++);
        ++(best.player->medals.*medal);
        ++(best.player->seasonMedals.*medal);
    }

    if (match.playerSpun && match.SideOf(me.team)) {
        RewardMatch(match);
        RewardStanding(match);
    }
}

void World::RewardMatch(const Match& match) {
    const bool won = match.Leader() == MySide(match);
    const auto& league = rules.oneleague();
    const auto& reward = won ? league.matchwonreward() : league.matchlostreward();
    const Team& home = *match.teams[kHome];
    const Team& away = *match.teams[kAway];
    Grant(Proto::Reward::AFTER_MATCH, reward.energy(), reward.hardcurrency(),
          {{"winner", match.Leader() == kHome ? "HOME" : "AWAY"},
           {"homeTeamId", home.id},
           {"awayTeamId", away.id},
           {"homeTeamName", home.name},
           {"awayTeamName", away.name},
           {"homeRegion", home.region},
           {"awayRegion", away.region},
           {"homeTeamScore", std::to_string(match.Score(kHome))},
           {"awayTeamScore", std::to_string(match.Score(kAway))},
           {"bricks", std::to_string((won ? league.matchwonteamreward() : league.matchlostteamreward()).bricks())}});
}

/// After a World Cup tie, a final won in another cup, and the team's last league match.
void World::RewardStanding(const Match& match) {
    const bool won = match.Leader() == MySide(match);
    const auto& prize = rules.oneleague().matchwonreward();
    const auto grant = [&](Proto::Reward::RewardType type, const std::map<std::string, std::string>& metadata = {}) {
        Grant(type, prize.energy(), prize.hardcurrency(), metadata);
    };
    const auto stillToPlay = [this](const Match& other) {
        return other.type == Proto::Match::LEAGUE && !other.Finished() && other.SideOf(me.team);
    };

    // A World Cup match rewards a loss too, with the amounts of a won match; the other cups reward
    // only a win.
    if (match.type == Proto::Match::WORLD_CUP) {
        grant(Proto::Reward::WORLD_CUP, {{"position", CupPositionRound_Name(CupPosition(match.round, won))},
                                         {"winner", match.Leader() == kHome ? "HOME" : "AWAY"},
                                         {"homeTeamId", match.teams[kHome]->id},
                                         {"awayTeamId", match.teams[kAway]->id}});
    } else if (match.type == Proto::Match::LEAGUE_CUP && match.round == Proto::Match::FINALS && won) {
        grant(Proto::Reward::LEAGUE_CUP);
    } else if (match.type == Proto::Match::SUPER_CUP && won) {
        grant(Proto::Reward::SUPER_CUP);
    } else if (match.type == Proto::Match::LEAGUE && std::ranges::none_of(matches, stillToPlay)) {
        const std::vector<Standing> table = Table(me.team->league);
        const auto position = std::ranges::find(table, me.team, &Standing::team) - table.begin() + 1;
        grant(Proto::Reward::SEASON, {{"position", std::to_string(position)}});
    }
}

int World::FacilityBonus(const Team& team, Proto::Settings::StadiumFacilityId id) const {
    const auto built = team.facilities.find(id);
    for (const auto& facility : rules.team().stadium().facilities()) {
        // A facility that is not built adds nothing; one with 5 per level at level 3 adds 15.
        if (facility.id() == id && built != team.facilities.end())
            return facility.rewardbonuseverylevel() * built->second.level;
    }
    return 0;
}

int World::LiveBonus(const Team& team) const {
    return rules.match().liveonetimeenergybonus() + FacilityBonus(team, Proto::Settings::MARKETING);
}

} // namespace Standin
