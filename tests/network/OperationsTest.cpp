/*
 * Drives single operations of the game's state against a scripted server and checks three sides of
 * each: the requests that go out, the cached data, and what events, popups or the log tell the
 * player. A test typically sets up a reply or a failure, calls the operation, gives the game time
 * to run and then looks at the outcome. The order matters, because a reply or failure has to be in
 * place before the call that should meet it. Expected error lines are announced to the log first.
 */
#include "engine/time/WallClock.h"
#include "network/RpcException.h"
#include "tests/network/StateTest.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"
#include "ui/meta/rankings/RankingUnit.h"
#include "ui/meta/shop/EnergyProduct.h"

namespace Network {
namespace {

using Proto::Match::MatchMessage;
using Standin::Code;
using testing::ElementsAre;
using UI::Meta::RankingUnit;

// Every test of this fixture begins with a started game, so the profile and the team are loaded
// before its first line.
class OperationsTest : public Testing::StateTest {
protected:
    void SetUp() override { StartGame(); }

    // A negative number of hours gives a match that began in the past.
    static MatchMessage MatchOn(int seasonDay, int hoursFromNow) {
        MatchMessage match;
        match.set_seasonday(seasonDay);
        // The time travels as text. Five hours, for example, are 5 * 3600 = 18000 seconds added to
        // the game's wall clock.
        match.set_matchtime(UI::Times::ToText(Engine::WallClock::Now().addSecs(hoursFromNow * 3600)).toStdString());
        return match;
    }

    /// The season days of each list that is delivered from now on.
    void RecordMatchLists() {
        // Each delivery appends one inner list, which is filled at once through the reference that
        // emplace_back returns. An empty delivery would show as an empty list.
        StateManager::OnMatchesLoaded.Subscribe(&listener, [this](const std::vector<MatchMessage>& matches, auto) {
            std::ranges::transform(matches, std::back_inserter(lists.emplace_back()), &MatchMessage::seasonday);
        });
    }

    std::vector<std::vector<int>> lists;
};

TEST(ServerDetailTest, IsTheWholeDetailOrTheFallback) {
    // The last detail contains a quote, a closing bracket and a second Detail=" of its own.
    // Reading up to the first quote, or from the last Detail, would return just a part of it.
    for (const char* detail : {"Full", "Sorry, the team is full, try later", R"x(Say "no"), Detail="x)x"})
        EXPECT_EQ(StateManager::DetailFromRpcExMessage(RpcException(StatusCode::Aborted, detail).what(), "fallback"),
                  detail);
    // In turn an empty detail, a detail whose closing quote is absent, a message without the
    // field, and an empty message.
    for (const char* message : {R"x(Status(StatusCode="Aborted", Detail=""))x", R"x(Detail="))x", "Out of memory", ""})
        EXPECT_EQ(StateManager::DetailFromRpcExMessage(message, "fallback"), "fallback") << message;
}

TEST_F(OperationsTest, PatchesTheCachedProfileUntilTheNextRefresh) {
    const ProfilePtr profile = State().GetUserProfile();
    const int energy = profile->energy();
    // Twenty nines exceed the range of a 64-bit integer, so the sum has to be made on the decimal
    // text. Adding 1 carries through all digits and gives a 1 followed by twenty zeros.
    profile->set_currentexp(std::string(20, '9'));
    State().ModifyLocalXp(1);
    State().ModifyLocalEnergy(5);
    State().ModifyLocalGems(5);
    EXPECT_EQ(profile->currentexp(), "100000000000000000000");
    EXPECT_EQ(profile->energy(), energy + 5);
    EXPECT_EQ(profile->hardcurrency(), 5);
    // The energy is already above zero, so a plain addition would overflow an int. The sum stops
    // at INT_MAX instead.
    State().ModifyLocalEnergy(INT_MAX);
    EXPECT_EQ(profile->energy(), INT_MAX);

    // The patches were local, so the server's value returns with the next profile.
    RefreshProfile();
    EXPECT_EQ(State().GetUserProfile()->energy(), energy);
}

TEST_F(OperationsTest, LeavesAndJoinsATeamAndRemembersWhen) {
    State().LeaveMyTeam();
    WaitUntil([] { return !State().GetPlayerTeam(); });
    EXPECT_FALSE(State().SignedInPlayerHasTeam());

    QString wanted;
    QString joined;
    StateManager::OnJoinableTeamsLoaded.Subscribe(
        &listener, [&](const std::vector<Proto::Team::GetTeamResponse>& teams) {
            // Takes the team with the lowest required level, the one a player is likeliest to be
            // let into.
            wanted = Engine::ToQt(std::ranges::min(teams, {}, &Proto::Team::GetTeamResponse::minimallevel).teamid());
        });
    StateManager::OnTeamJoined.Subscribe(&listener, [&] { joined = State().GetPlayerTeamID(); });
    // An empty search text is answered with the list of joinable teams, without a SearchTeam
    // request.
    State().SearchTeam("");
    WaitUntil([&] { return !wanted.isEmpty(); });
    EXPECT_EQ(Server().RequestCount("SearchTeam"), 0);
    // Taken before the join, so that it can serve as the start of a match that was already running
    // when the player joined.
    const QDateTime before = Engine::WallClock::Now();
    State().JoinTeam(wanted);
    WaitUntil([&] { return joined == wanted; });

    const QDateTime joinTime = State().teamJoinTime;
    // A match that began before the player joined the team can't be played.
    EXPECT_FALSE(State().CurrentMatchIsPlayable(before));
    // The trailing Z marks the stored time as UTC, so it stays right when the device changes its
    // time zone.
    EXPECT_TRUE(Platform::Prefs().GetString("JoinTeamTime").endsWith('Z'));
    // A new start has to read the join time back from the settings and find the same moment.
    StartGame();
    EXPECT_EQ(State().teamJoinTime, joinTime);

    // A stored time that can't be read must not lock the player out: the match that was refused
    // above becomes playable.
    Platform::Prefs().SetString("JoinTeamTime", "the day before");
    StartGame();
    EXPECT_TRUE(State().CurrentMatchIsPlayable(before));
}

TEST_F(OperationsTest, LoadsAnewInsteadOfAnnouncingAJoinedTeamThatCannotBeFetched) {
    log.Expect("verify user failed: Starting recovery mode!");
    log.Expect("UpdatePlayerTeamAsync error: ");
    StateManager::OnTeamJoined.Subscribe(&listener, [] { ADD_FAILURE() << "The join was announced"; });
    // After the join, both the profile and the team are fetched. The loop lets one of them fail at
    // a time, and either failure must lead to a reload.
    for (const char* refresh : {"GetMyProfile", "GetTeam"}) {
        SCOPED_TRACE(refresh);
        State().LeaveMyTeam();
        FastForward(5);
        // Set after leaving the old team, directly before the join, so that the join's own fetch
        // meets the failure.
        Server().Fail(refresh, Code::Unavailable);
        State().JoinTeam("team-1");
        WaitForScene("Entry", 1);
        WaitForScene("Game", 1);
        // The join itself had succeeded on the server, so the reloaded game finds the player in
        // the team.
        EXPECT_EQ(State().GetPlayerTeamID(), "team-1");
    }
}

TEST_F(OperationsTest, TellsThePlayerWhyAJoinFailed) {
    log.Expect("JoinTeam error: ");
    QString told;
    StateManager::TeamJoinError.Subscribe(&listener, [&](const QString& text) { told = text; });
    // A known key is translated, other text is shown trimmed, and an empty detail gives the
    // general message.
    for (const auto& [detail, text] : {std::pair("server.teamJoin.full", "This team is full."),
                                       {" Closed, sorry ", "Closed, sorry"},
                                       {"", "You can't join this team right now."}}) {
        Server().Fail("JoinTeam", Code::FailedPrecondition, detail);
        State().JoinTeam("team-2");
        Step(3);
        EXPECT_EQ(told, text);
    }
}

TEST_F(OperationsTest, TellsThePlayerWhyAnEnergyPurchaseFailed) {
    log.Expect("PurchaseEnergyPackFromStore error: ");
    log.Expect("PurchaseEnergyPackFromPopup error: ");
    // The tags must reach the popup as plain characters, so the expected text below still contains
    // them.
    Server().Fail("PurchaseEnergy", Code::FailedPrecondition, "Too few gems, <b>sorry");
    State().PurchaseEnergyPack(UI::Meta::EnergyProduct::Energy_shop_pack3);
    Wait(1);
    EXPECT_EQ(LastRequest<Proto::Shop::PurchaseEnergyRequest>("PurchaseEnergy").productid(), "Energy_shop_pack3");
    EXPECT_THAT(Texts("PopupLayer"), testing::Contains("Too few gems, <b>sorry"));

    // Without a detail the popup falls back to a general text.
    Server().Fail("PurchaseEnergy", Code::Internal, "");
    State().LowEnergyPopupPurchase();
    Wait(1);
    EXPECT_EQ(LastRequest<Proto::Shop::PurchaseEnergyRequest>("PurchaseEnergy").productid(),
              "Energy.Pack.NoEnergyPopUp");
    EXPECT_THAT(Texts("PopupLayer"), testing::Contains("Unknown error occurred"));
}

TEST_F(OperationsTest, UploadsALogoInChunksAndFailsWhenItIsNotAccepted) {
    log.Expect("Unexpected error during upload: ");
    log.Expect("gRPC error. Status: PermissionDenied, Details: Captains only");
    Proto::Team::UploadStatus status;
    status.set_success(true);
    Server().Script("ChangeTeamLogo", status);
    // 10 characters times 4000 are 40000 bytes. In chunks of 16384 they make two full ones, at 0
    // and 16384, and a last one at 32768 with the remaining 7232.
    const QByteArray logo = QByteArray("0123456789").repeated(4000);
    EXPECT_TRUE(Finished(State().UploadTeamLogo(logo)).IsSucceeded());
    // Compared inside EXPECT_TRUE, so a mismatch does not print 40000 bytes.
    EXPECT_TRUE(LastRequest<Proto::Team::FileChunk>("ChangeTeamLogo").content() == logo.toStdString());
    EXPECT_EQ(log.Count("with size 16384 of image"), 2);
    EXPECT_EQ(log.Count("Writing chunk at 32768 with size 7232 of image with size 40000"), 1);

    // A default status has success unset, which reads as false. The call itself succeeds, yet the
    // upload must count as failed.
    Server().Script("ChangeTeamLogo", Proto::Team::UploadStatus());
    EXPECT_TRUE(Finished(State().UploadTeamLogo("picture")).IsFaulted());
    Server().Fail("ChangeTeamLogo", Code::PermissionDenied, "Captains only");
    EXPECT_TRUE(Finished(State().UploadTeamLogo("picture")).IsFaulted());
}

TEST_F(OperationsTest, AnnouncesAGiftUnlessTheNewestHasBeenSeen) {
    Proto::Gift::ListGiftResponse gifts;
    gifts.add_gifts()->set_giftid("older");
    // The last gift in the list counts as the newest.
    gifts.add_gifts()->set_giftid("newest");
    bool announced = false;
    StateManager::OnNewGift.Subscribe(&listener, [&] { announced = true; });
    // The flag is not reset between the rounds, so the round that must stay silent has to come
    // first.
    for (const QString seen : {"newest", "older"}) {
        Platform::Prefs().SetString("last-gift-rendered", seen);
        Server().Script("ListGift", gifts);
        State().CheckGifts();
        Step(3);
        EXPECT_EQ(announced, seen == "older");
    }
}

TEST_F(OperationsTest, DeliversMatchListsByTimeAndCupStagesByDay) {
    log.Allow(""); // The screens complain of these bare matches.
    RecordMatchLists();
    Proto::Match::ListFutureMatchResponse future;
    // The days are 1, 2 and 3, starting in 5, 1 and 5 hours. Sorted by time, day 2 comes first,
    // and days 1 and 3 keep their order.
    for (const MatchMessage& match : {MatchOn(1, 5), MatchOn(2, 1), MatchOn(3, 5)})
        *future.add_matches() = match;
    Server().Script("ListFutureMatch", future);
    State().RenderMatches();
    Step(8);
    EXPECT_THAT(lists, ElementsAre(ElementsAre(2, 1, 3)));

    lists.clear();
    Proto::WorldCup::GetWorldCupGroupResponse cup;
    *cup.add_roundonematches() = MatchOn(4, -50);
    *cup.add_semifinalmatches() = MatchOn(6, 1);
    *cup.mutable_thirdplacematch() = MatchOn(6, 2);
    *cup.mutable_finalsmatch() = MatchOn(7, 24);
    Server().Script("GetWorldCupGroup", cup);
    // Asked from day 6 on, the round of day 4 is left out. The semifinal arrives as one list, and
    // the match for third place and the final share the next, with days 6 and 7.
    State().RenderWorldCupMatches(6);
    Step(3);
    EXPECT_THAT(lists, ElementsAre(ElementsAre(6), ElementsAre(6, 7)));
}

TEST_F(OperationsTest, FindsTheNextMatchDay) {
    const auto next = [](int firstInHours) {
        // The second match is ten hours after the first. With the first at -5 it is still 5 hours
        // ahead and is chosen; with the first at -50 both are over, and the last one is returned
        // all the same.
        const NextMatch match = StateManager::GetNextMatch({MatchOn(4, firstInHours), MatchOn(8, firstInHours + 10)});
        return std::pair(match.seasonDay, match.isFirst);
    };
    EXPECT_EQ(next(0), std::pair(4, true));
    EXPECT_EQ(next(-5), std::pair(8, false));
    EXPECT_EQ(next(-50), std::pair(8, false));

    Proto::Match::ListMatchByDayResponse lastDay;
    Server().Script("ListMatchByDay", lastDay);
    // A last day without matches has no end to compute, so the earliest time is the answer.
    EXPECT_EQ(Finished(State().GetSeasonEnd()).Result(), StateManager::EarliestTime());
    *lastDay.add_matches() = MatchOn(30, 2);
    // The match starts in 2 hours and the season ends half an hour after that start: 150 minutes.
    const QDateTime end = Engine::WallClock::Now().addSecs(150 * 60);
    Server().Script("ListMatchByDay", lastDay);
    EXPECT_EQ(Finished(State().GetSeasonEnd()).Result(), end);
}

TEST_F(OperationsTest, ReusesAKeptCupOnlyForTheSameGroup) {
    // This first fetch fills the kept cup. The calls are cleared next, so that the count below
    // shows whether it is used again.
    const std::string ownName = State().GetWorldCupMatches(false)->name();
    Server().ClearCalls();
    State().GetNextWCMatch();
    EXPECT_EQ(Server().RequestCount("GetWorldCupGroup"), 0);

    Proto::WorldCup::GetWorldCupGroupResponse other;
    other.set_name("Another cup");
    Server().Script("GetWorldCupGroup", other);
    EXPECT_EQ(State().GetWorldCupMatches(true, "another")->name(), "Another cup");
    // If the other group's cup were handed out here, the name would be "Another cup".
    EXPECT_EQ(State().GetWorldCupMatches(true)->name(), ownName);
}

TEST_F(OperationsTest, AsksForTheRankingOfEachUnit) {
    for (const auto& [unit, method] : {std::pair(RankingUnit::Level, "GetTopTeamsByLevel"),
                                       {RankingUnit::SeasonPower, "GetTopTeamsBySeasonPower"},
                                       {RankingUnit::StadiumLevel, "GetTopTeamsByStadiumLevel"}}) {
        State().ListTopTeams("DEU", unit, 5);
        EXPECT_EQ(Server().RequestCount(method), 1) << method;
    }
    for (const auto& [unit, method] : {std::pair(RankingUnit::Level, "GetTopUsersByLevel"),
                                       {RankingUnit::Medals, "GetTopUsersByMedalPoints"},
                                       {RankingUnit::SeasonPower, "GetTopUsersBySeasonPower"}}) {
        State().ListTopPlayers("DEU", unit, 5);
        EXPECT_EQ(Server().RequestCount(method), 1) << method;
    }
    // The whole message is compared as text, so a field that is absent, extra or changed fails the
    // test.
    EXPECT_EQ(LastRequest<Proto::Leaderboard::GetTopTeamsByLevelRequest>("GetTopTeamsByLevel").ShortDebugString(),
              R"(limit: 5 teamId: "team-1" region: "DEU")");
    EXPECT_EQ(LastRequest<Proto::Leaderboard::GetTopUsersByLevelRequest>("GetTopUsersByLevel").ShortDebugString(),
              R"(limit: 5 userId: "user-1" country: "DEU")");
    // Teams have no ranking by medals. The call must throw instead of quietly asking for another
    // ranking.
    EXPECT_THAT([] { State().ListTopTeams("DEU", RankingUnit::Medals, 5); },
                testing::ThrowsMessage<std::invalid_argument>("No API in ListTopTeams for Medals"));
}

TEST_F(OperationsTest, RefreshesTheProfileOnlyAfterASuccessfulClaim) {
    const std::string id =
        Server().WithWorld([](Standin::World& world) { return world.Grant(Proto::Reward::GENERIC, 0, 10).rewardid(); });
    const int gems = State().GetUserProfile()->hardcurrency();
    Server().ClearCalls();
    EXPECT_TRUE(Finished(State().ClaimReward("no-such-reward")).IsFaulted());
    // The count began at zero just before the failed claim, so a refresh caused by it would show
    // here.
    EXPECT_EQ(Server().RequestCount("GetMyProfile"), 0);
    EXPECT_TRUE(Finished(State().ClaimReward(Engine::ToQt(id))).IsSucceeded());
    // The cached profile shows the ten gems, so it was brought up to date after the claim.
    EXPECT_EQ(State().GetUserProfile()->hardcurrency(), gems + 10);
}

TEST_F(OperationsTest, SavesNeitherAnInvalidProfileNorAnotherPlayers) {
    log.Expect("Can't save invalid profile: ");
    log.Expect("Can't save profile of a different player.");
    auto edited = UI::Meta::PlayerProfileExtensions::Modify(State().GetPlayerProfile());
    // Zero is not a valid jersey number, so the profile must be refused before a request is made.
    edited.SetJerseyNumber(0);
    EXPECT_FALSE(State().SavePlayerProfile(edited));

    UI::Meta::PlayerProfilePtr shown;
    StateManager::OnProfileLoaded.Subscribe(&listener,
                                            [&](UI::Meta::PlayerProfilePtr profile) { shown = std::move(profile); });
    // Selecting another player makes the profile shown differ from that of the signed-in player.
    State().PlayerSelected("user-2");
    State().RenderPlayerProfile();
    ASSERT_EQ(shown->UserId(), "user-2");
    EXPECT_FALSE(State().SavePlayerProfile(*shown));
    // Gives a request that was wrongly started the time to arrive before the count is read.
    Step(3);
    EXPECT_EQ(Server().RequestCount("UpdateProfile"), 0);
}

TEST_F(OperationsTest, DropsTheFieldsThatItsSchemaDoesNotDeclare) {
    constexpr int kUndeclared = 999;
    // Adds a field with an unused number to each reply until the rewrite is taken back, so both
    // fetches below carry it.
    Server().Rewrite([](const std::string& /*method*/, Standin::Message& reply) {
        reply.GetReflection()->MutableUnknownFields(&reply)->AddVarint(kUndeclared, 1);
    });
    RefreshProfile();
    ViewTheLiveFloor();
    Server().Rewrite({});

    const auto undeclared = [](const google::protobuf::Message& message) {
        return message.GetReflection()->GetUnknownFields(message).field_count();
    };
    EXPECT_EQ(undeclared(*State().GetUserProfile()), 0);
    // Makes sure that the known fields are still there, since an empty message would also pass the
    // check above.
    EXPECT_FALSE(State().GetUserProfile()->userid().empty());
    EXPECT_EQ(undeclared(*State().CurrentMatchState), 0);
}

TEST_F(OperationsTest, KeepsEverySpinInItsHistoryUntilItIsCleared) {
    // Large enough to show a limit of, say, 1000 entries. The first and last outcomes then prove
    // that the oldest is kept and the order holds.
    constexpr int kSpins = 1500;
    for (int spin = 0; spin < kSpins; ++spin)
        State().DebugSaveSpin(QString::number(spin));
    const std::vector<SpinHistory>& history = State().GetSpinHistory();
    ASSERT_EQ(history.size(), std::size_t{kSpins});
    EXPECT_EQ(history.front().spinOutcome, "0");
    EXPECT_EQ(history.back().spinOutcome, QString::number(kSpins - 1));
    State().ClearSpinHistory();
    EXPECT_TRUE(State().GetSpinHistory().empty());
}

} // namespace
} // namespace Network
