/*
 * Checks the rules of the game by calling the call functions directly on a World, with no server
 * or network between. Each test builds its own world at a fixed noon, makes requests through
 * Ask(), and reads the outcome from later replies or from the world itself. Time stands still
 * unless a test advances the world or plays a match out. A call that is not allowed throws a
 * Refusal, which passes through Ask() to the test.
 */
#include "standin/calls/Calls.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

namespace Standin {
namespace {

using namespace std::chrono_literals;

// Noon UTC. Expected times, such as the end of a construction, are counted from it.
constexpr Instant kNoon = std::chrono::sys_days(std::chrono::year(2030) / 3 / 14) + 12h;

/// Makes a call with a request in text format, and lets the world draw the consequences as the server does.
template <typename Reply, typename Request>
Reply Ask(World& world, Reply (*call)(World&, const Request&), const std::string& text = "") {
    Request request;
    // A misspelt field or a bad value fails the test here, where the call would otherwise get an
    // incomplete request.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &request));
    Reply reply = call(world, request);
    // Moves no time, but settles what the call has made due. It is skipped when the call throws.
    world.Advance(world.now);
    return reply;
}

// Ends with a space, so that fields can be joined with a plus. The value is not escaped and must
// hold no single quote.
std::string Field(const std::string& name, const std::string& value) {
    return name + ": '" + value + "' ";
}

// A bet of 5 gives "energy: 5 floorId: '...' ". The own match must have an open floor.
std::string Bet(World& world, int energy) {
    return "energy: " + std::to_string(energy) + " " + Field("floorId", world.MyMatch().OpenFloor()->id);
}

// Asks anew each time, so the reply shows the team as it is now.
auto OwnTeam(World& world) {
    return Ask(world, Calls::GetTeam, Field("teamId", world.MyTeam().id));
}

TEST(WorldTest, OpensInMidSeasonWithEveryScreenFilled) {
    // Several seeds, so that the checks do not hold by the luck of one world.
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        World world({.seed = seed}, kNoon);
        EXPECT_TRUE(Ask(world, Calls::GetMyProfile).captain());
        EXPECT_EQ(world.MyMatch().status, Proto::Match::LIVE);
        EXPECT_EQ(Ask(world, Calls::ListReward).rewards_size(), 0);
        EXPECT_GT(Ask(world, Calls::ListGift).gifts_size(), 0);
        EXPECT_GT(Ask(world, Calls::ListMessages).messages_size(), 0);
        EXPECT_EQ(Ask(world, Calls::ListMatchByDay, "seasonDay: 18").matches_size(), 5);

        const auto league = Ask(world, Calls::GetLeagueGroup);
        int position = 0;
        for (const auto& row : league.table()) {
            // One decided match for each season day before the opening one, with no draws.
            EXPECT_EQ(row.wins() + row.loses(), World::kOpeningSeasonDay - 1);
            const auto team = Ask(world, Calls::GetTeam, Field("teamId", row.teamid()));
            // Rows come in order of rank, and the position that the team's own page gives, counted
            // from 1, must agree.
            EXPECT_EQ(team.position(), ++position);
            for (const auto& member : team.players())
                EXPECT_EQ(Ask(world, Calls::GetOtherProfile, Field("userId", member.userid())).currentteamid(),
                          row.teamid());
        }

        const auto cup =
            Ask(world, Calls::GetWorldCupGroup, Field("worldCupGroupId", OwnTeam(world).currentworldcupgroupid()));
        ASSERT_EQ(cup.semifinalmatches_size(), 2);
        const auto& quarterfinal = cup.quarterfinalmatches(3);
        // The winner of the fourth quarterfinal is worked out from its score and must be the away
        // team of the second semifinal.
        const bool homeWon = quarterfinal.score().homescore() > quarterfinal.score().awayscore();
        EXPECT_EQ(cup.semifinalmatches(1).awayteam().teamid(),
                  (homeWon ? quarterfinal.hometeam() : quarterfinal.awayteam()).teamid());
        EXPECT_EQ(cup.semifinalmatches(0).hometeam().teamid(), world.MyTeam().id);
        EXPECT_EQ(cup.thirdplacematch().seasonday(), world.rules.worldcup().finalsday());

        std::set<std::string> names;
        // Insertion fails for a name already taken, so this checks that names are unique as well
        // as at most 12 bytes long.
        for (const Player& player : world.players)
            EXPECT_TRUE(names.insert(player.name).second && player.name.size() <= 12) << player.name;
    }
}

TEST(WorldTest, EveryMatchFindsAWinnerAndMatchesKeepComing) {
    World world({}, kNoon);
    // Twelve days on it is noon again, but this time no match is running: each one that has
    // started must be finished.
    world.Advance(kNoon + std::chrono::days(12));
    int overtimes = 0;
    for (const Match& match : world.matches) {
        if (match.start > world.now)
            continue;
        EXPECT_TRUE(match.Finished());
        EXPECT_NE(match.Score(kHome), match.Score(kAway));
        EXPECT_LE(match.floors.size(), 12U);
        // A tenth floor and those after it are overtime, so a match has at most three of them.
        overtimes += match.floors.size() > 9 ? 1 : 0;
    }
    // Without a single overtime among the matches, the limit above would hardly have been tested.
    EXPECT_GT(overtimes, 0);
    EXPECT_EQ(world.MyMatch().status, Proto::Match::READY);
    // The days without a spin have filled the energy up to its cap.
    EXPECT_EQ(world.account.energy, world.account.energyCap);
}

TEST(WorldTest, RankingsCountFromZeroAndLeagueLeadersFromOne) {
    World world({}, kNoon);
    // The lowest level puts the player at the end of the ranking, where the neighbours run out.
    world.me.SetLevel(1);
    const auto ranking =
        Ask(world, Calls::GetTopUsersByLevel, "limit: 31 country: 'INT' " + Field("userId", world.me.id));
    EXPECT_EQ(ranking.topusers_size(), 31);
    // With positions from 0, the last of 31 rows has position 30.
    EXPECT_EQ(ranking.topusers(30).position(), 30);
    // The client drops the outermost neighbours, which must not lose the last player's own row.
    EXPECT_EQ(ranking.neighbors(ranking.neighbors_size() - 2).userid(), world.me.id);

    const auto leaders = Ask(world, Calls::GetPowerLeaderboard);
    // This list starts at 1, unlike the ranking above.
    EXPECT_EQ(leaders.players(0).position(), 1);
    EXPECT_GE(leaders.players(0).power(), leaders.players(1).power());
    EXPECT_EQ(leaders.me().userid(), world.me.id);
}

TEST(WorldTest, ANewPlayerCanPlayAtOnceAfterJoiningOrFounding) {
    for (const bool founds : {false, true}) {
        World world({.newPlayer = true}, kNoon);
        EXPECT_FALSE(Ask(world, Calls::GetMyProfile).ftuefinished());
        if (founds)
            Ask(world, Calls::CreateTeam, "name: 'Newcomers' region: 'Mexico'");
        else
            Ask(world, Calls::JoinTeam, Field("teamId", Ask(world, Calls::ListTransferTeam).teams(0).teamid()));

        const auto team = OwnTeam(world);
        // A newcomer is listed last, and is captain only of a team of their own.
        EXPECT_EQ(team.players().rbegin()->userid(), world.me.id);
        EXPECT_EQ(team.players().rbegin()->captain(), founds);
        // Positions count from 1 and rows from 0, so the team in position 3 is found in row 2.
        EXPECT_EQ(Ask(world, Calls::GetLeagueGroup).table(team.position() - 1).teamid(), team.teamid());
        // The match is still to come, yet a floor must already be open, as the bet below needs
        // one.
        EXPECT_GT(world.MyMatch().start, world.now);
        EXPECT_TRUE(Ask(world, Calls::Spin, Bet(world, 1)).has_profile());
    }
}

TEST(WorldTest, APurchaseIsCreditedOncePerTransaction) {
    World world({.edition = Edition::Drovaline}, kNoon);
    // The token stands for the transaction, and the returned profile shows the balance after the
    // purchase.
    const auto buy = [&](const std::string& product, const std::string& transaction) {
        return Ask(world, Calls::PurchaseIap,
                   "googleProduct { " + Field("productId", product) + Field("token", transaction) + "}")
            .profile();
    };
    const int gems = world.account.gems;
    EXPECT_EQ(buy("drovaline_shop_5", "a").hardcurrency(), gems + 250);
    // The same transaction again is answered without an error, but the balance stays at 250 more.
    // Only the new token "b" brings it to 500.
    EXPECT_EQ(buy("drovaline_shop_5", "a").hardcurrency(), gems + 250);
    EXPECT_EQ(buy("drovaline_shop_5", "b").hardcurrency(), gems + 500);

    buy("bundle_starter_1", "c");
    // Buying the first starter offer brings up the second.
    EXPECT_EQ(Ask(world, Calls::GetStarterOffer).offer().id(), "bundle_starter_2");
    buy("bundle_daily_2", "d");
    EXPECT_EQ(Ask(world, Calls::GetTimeLimitedOffers).availableoffers_size(), 3);
    EXPECT_EQ(buy("season_pass", "e").purchasedseasonpassseason(), World::kSeason);
    EXPECT_EQ(Ask(world, Calls::ListReward).rewards_size(), 4) << "the premium rewards of the tiers reached";
}

TEST(WorldTest, AMatchRewardIsPaidOnceAndDoubledOnce) {
    World world({}, kNoon);
    Ask(world, Calls::Spin, Bet(world, 1));
    world.PlayOut(world.MyMatch());
    // A copy of the reward as it was before any advertisement, so its amount is the single one.
    const auto reward = Ask(world, Calls::ListReward).rewards().at(0);
    ASSERT_EQ(reward.type(), Proto::Reward::AFTER_MATCH);

    const int gems = world.account.gems;
    // The second round repeats both steps on a reward already paid. Neither may throw, and neither
    // may pay.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Calls::RewardAd(world, world.me.id, "Ad.Pack.MatchReward", reward.rewardid());
        Ask(world, Calls::ClaimReward, Field("rewardId", reward.rewardid()));
    }
    // A reward of 20 must bring 40 in all. Paying or doubling it once more would bring 80.
    EXPECT_EQ(world.account.gems, gems + 2 * reward.rewardedhardcurrency());
    EXPECT_EQ(Ask(world, Calls::ListReward).rewards_size(), 0);
}

TEST(WorldTest, GiftsAndReferralsArePaidOnce) {
    World world({}, kNoon);
    // A reference, so that Power() below shows what the gifts have added since.
    const FloorSide& side = world.MyMatch().OpenFloor()->sides.at(world.MySide(world.MyMatch()));
    // A copy, for comparison and for the loop: claiming takes gifts out of the account, which
    // would disturb a loop over the account's own list.
    const Account before = world.account;
    const int power = side.Power();
    // The player last looked at a floor that has ended since.
    for (const auto& gift : before.gifts)
        Ask(world, Calls::ClaimFloorGift,
            Field("giftId", gift.giftid()) + Field("floorId", world.MyMatch().floors[0].id));
    EXPECT_EQ(world.account.energy, before.energy + 15 + 30);
    // The power goes to the open floor, although the claims named the first one.
    EXPECT_EQ(side.Power(), power + 2'500);
    EXPECT_EQ(Ask(world, Calls::ListGift).gifts_size(), 0);

    const auto reward = Ask(world, Calls::AddReferral, Field("referral", world.players.back().referralCode));
    Ask(world, Calls::ClaimReward, Field("rewardId", reward.rewardid()));
    const auto invited = Ask(world, Calls::GetReferrals, Field("referralCode", world.me.referralCode));
    const std::string friendId = Field("userId", invited.rewardusers().at(0).userid());
    Ask(world, Calls::ClaimReferral, friendId);
    // The second claim for the same friend is refused, so the sum below holds each of the two
    // payments just once.
    EXPECT_THROW(Ask(world, Calls::ClaimReferral, friendId), Refusal);
    EXPECT_EQ(world.account.gems, before.gems + 50 + 100);
}

TEST(WorldTest, AGiftTripleOffersThreePlayersNeverOnlyBots) {
    World world({}, kNoon);
    // Enough for 60 spins with a bet of 1.
    world.account.energy = 1'000;
    std::set<bool> botsSeen;
    for (int spin = 0; spin < 60; ++spin) {
        // A script serves one spin, so each round adds its own.
        world.scriptedSpins.push_back({"Gift_Gift_Gift"});
        // This copies the list of players, which therefore outlives the temporary reply it came
        // from.
        const auto offered = Ask(world, Calls::Spin, Bet(world, 1)).gift().players();
        ASSERT_EQ(offered.size(), 3);
        std::set<std::string> receivers;
        for (const auto& candidate : offered) {
            receivers.insert(candidate.userid());
            EXPECT_EQ(candidate.bot(), world.PlayerById(candidate.userid()).bot);
            botsSeen.insert(candidate.bot());
        }
        // A set drops repeated ids, so a size of 3 means three different players.
        EXPECT_EQ(receivers.size(), 3U);
        EXPECT_FALSE(receivers.contains(world.me.id));
        EXPECT_TRUE(std::ranges::any_of(offered, [](const auto& candidate) { return !candidate.bot(); }));
    }
    // One triple may offer humans only, but over 60 of them bots must turn up as well.
    EXPECT_EQ(botsSeen, (std::set<bool>{false, true}));
}

TEST(WorldTest, AConstructionEndsWithTimeOrForCoins) {
    World world({}, kNoon);
    // The facilities are listed in the order of their numbers, which start at 1, hence the minus
    // 1. Each use asks for the team again.
    const auto staff = [&] { return OwnTeam(world).stadiumfacilities(Proto::Settings::STAFF - 1); };
    const int level = staff().level();
    Ask(world, Calls::LevelUpFacility, "id: STAFF");
    EXPECT_EQ(staff().status(), Proto::Team::CONSTRUCTION);
    EXPECT_EQ(staff().constructionend(), "2030-03-14T14:00:00");
    // Exactly the announced end, two hours after noon: the work must be done at that moment, not
    // just after it.
    world.Advance(kNoon + 2h);
    EXPECT_EQ(staff().level(), level + 1);

    Ask(world, Calls::LevelUpFacility, "id: STAFF");
    // The next level takes four hours, so 61 seconds are left. They count as two started minutes
    // at 2 coins each, which makes 4.
    world.Advance(world.now + 4h - 61s);
    // Read just before the speedup, so that only its price shows in the difference.
    const int coins = world.MyTeam().coins;
    Ask(world, Calls::SpeedupFacility, "id: STAFF");
    EXPECT_EQ(staff().level(), level + 2);
    EXPECT_EQ(world.MyTeam().coins, coins - 4) << "two started minutes";
}

TEST(WorldTest, RefusesWhatIsNotAllowedAndChangesNothing) {
    World world({}, kNoon);
    const std::string match = Field("matchId", world.MyMatch().id);
    const std::string floor = Field("floorId", world.MyMatch().OpenFloor()->id);
    // Claimed once here, so that the claim below is a repeated one.
    Ask(world, Calls::ClaimLiveBonus, match);
    // Hands the captaincy to a team mate, which is why kicking and building are denied below.
    Ask(world, Calls::SetCaptain, Field("userId", world.MyTeam().members.front()->id));
    // One less than the bet of 5 that is refused below. The energy, gems and minimal level set
    // here each give a later request its reason to fail.
    world.account.energy = 4;
    world.account.gems = 10;
    world.teams.back().minimalLevel = 99;
    // Taken after the preparations above, as text, so that one comparison covers every field of
    // the player's profile and team.
    const auto snapshot = [&] { return Ask(world, Calls::GetMyProfile).DebugString() + OwnTeam(world).DebugString(); };
    const std::string before = snapshot();

    const auto expectRefusal = [&](auto call, const std::string& request, Code code) {
        try {
            Ask(world, call, request);
            ADD_FAILURE() << "accepted: " << request;
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.StatusCode(), code) << request << ": " << refusal.what();
        }
        // Checked after each request, so that a refusal that has already changed something is
        // blamed on the right call.
        EXPECT_EQ(snapshot(), before) << request;
    };
    expectRefusal(Calls::Spin, Bet(world, 5), Code::FailedPrecondition);
    // A negative bet is a bad argument whatever the energy, while the bet before it only asks for
    // more than there is.
    expectRefusal(Calls::Spin, Bet(world, -1), Code::InvalidArgument);
    expectRefusal(Calls::Spin, "energy: 1 floorId: 'nowhere'", Code::NotFound);
    expectRefusal(Calls::ClaimLiveBonus, match, Code::AlreadyExists);
    expectRefusal(Calls::ChangeEmoji, "emojiId: 'Crown' " + floor, Code::PermissionDenied);
    expectRefusal(Calls::PurchaseEnergy, "productId: 'Energy_shop_pack1'", Code::FailedPrecondition);
    expectRefusal(Calls::PurchaseIap, "googleProduct { productId: 'shop_5' token: 'a' }", Code::NotFound);
    expectRefusal(Calls::BuyTeamCoins, "hardCurrency: -5", Code::InvalidArgument);
    expectRefusal(Calls::CreateTeam, "name: 'rhine falcons' region: 'Germany'", Code::AlreadyExists);
    expectRefusal(Calls::JoinTeam, Field("teamId", world.teams.back().id), Code::FailedPrecondition);
    expectRefusal(Calls::KickPlayer, Field("userId", world.MyTeam().members.at(1)->id), Code::PermissionDenied);
    expectRefusal(Calls::LevelUpFacility, "id: STAFF", Code::PermissionDenied);
    // The player's own code cannot be used as a referral.
    expectRefusal(Calls::AddReferral, Field("referral", world.me.referralCode), Code::InvalidArgument);
    expectRefusal(Calls::UpdateProfile, "username: 'Robin' kitNumber: 100", Code::InvalidArgument);
}

} // namespace
} // namespace Standin
