/*
 * Drives the client from launch to the game scene and judges it from outside: by the calls and
 * streams that the server recorded, the log, the stored files and what is on screen. Some tests
 * run the whole game through StartGame or Launch. Others use a ServerClient on its own after
 * Prepare, and have to sign in with GuestLogin before further calls can succeed. Failures of the
 * start-up are scripted on the server before the launch that meets them, and log lines are
 * expected or allowed ahead of the action that writes them.
 */
#include "config/GameConfig.h"
#include "config/Product.h"
#include "engine/async/Worker.h"
#include "engine/scene/Scenes.h"
#include "network/RpcException.h"
#include "network/ServerClient.h"
#include "tests/network/StateTest.h"
#include "ui/meta/rankings/RankingUnit.h"
#include "ui/shell/loading/LoadingScreenArt.h"

#include <QDirIterator>
#include <QElapsedTimer>

namespace Network {
namespace {

using Proto::Auth::GuestLoginRequest;
using Standin::Code;
using StartUpTest = Testing::StateTest;
using EditionStartTest = Testing::EditionTest;

// Compared with the whole notice on the loading screen, so the apostrophe and the single ellipsis
// character have to match as well.
const QString kNoConnection = "Can't reach the server. Trying again…";

// Joins the contents of the files below the folder, hidden ones included, so that one search
// covers them all. A file that can't be opened is passed over in silence, and a missing folder
// gives an empty result. A caller that looks for the absence of something therefore has to check
// first that the result holds what is known to be stored.
QByteArray EverythingStoredIn(const QString& folder) {
    QByteArray stored;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
            stored += file.readAll();
    }
    return stored;
}

TEST_P(EditionStartTest, SignsInAndReachesTheGameSceneWithoutWaiting) {
    StartGame();

    EXPECT_LT(Engine::GameClock::Time(), 1);
    EXPECT_FALSE(State().isGuestLogin);
    // The request carries the edition's value plus one: the edition with value 0 is sent as 1.
    EXPECT_EQ(Server().Requests<GuestLoginRequest>("GuestLogin").at(0).gametype(), static_cast<int>(edition) + 1);

    // These four appear among the recorded calls but are exempt from the token check below. Among
    // the others, GuestLogin must go out without a token, since it is the call that obtains one,
    // and the rest must carry the token that the state holds now.
    const std::set<std::string> besideGrpc{Standin::kAddressFile, Standin::kLocaleFile, Standin::kLogoFile,
                                           Standin::kDaytime};
    std::map<std::string, std::size_t> firstCall;
    for (const Standin::Call& call : Server().Calls()) {
        // Stores the rank of a method's first call. The size is read before the insertion, and
        // emplace leaves an existing key alone: the calls A, B, A, C give A 0, B 1 and C 2.
        firstCall.emplace(call.method, firstCall.size());
        if (!besideGrpc.contains(call.method)) {
            EXPECT_EQ(call.token, call.method == "GuestLogin" ? "" : State().GetJwToken().toStdString()) << call.method;
        }
    }
    // Collects the ranks in the order in which the calls should have come, so they must be
    // ascending. A method that was not called makes at() throw, which fails the test instead of
    // passing as a correct order.
    std::vector<std::size_t> order;
    for (const char* method :
         {Standin::kAddressFile, "GuestLogin", "GetSettings", "GetMyProfile", "GetTeam", "ListReward"})
        order.push_back(firstCall.at(method));
    EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(firstCall);
    // The streams may open in any order among themselves, but not ahead of the settings.
    for (const char* stream : Testing::kStreams)
        EXPECT_GT(firstCall.at(stream), firstCall.at("GetSettings")) << stream;
    EXPECT_EQ(Server().RequestCount("GetSettings"), 1);
}

IN_EVERY_EDITION(EditionStartTest);

TEST_F(StartUpTest, KeepsSecretsOutOfTheLogAndThePlainStore) {
    Prepare();
    // Planted before the start, so that the sign-in finds it and sends it along as the old token.
    // It counts as a secret too: after the quit the files must not hold it.
    Platform::Prefs().SetString("AuthToken", "token-of-an-old-version");
    StartGame();
    EXPECT_EQ(LastRequest<GuestLoginRequest>("GuestLogin").oldtoken(), "token-of-an-old-version");

    // Not JSON: only the other store's branch reads a receipt.
    State().ConfirmIAPPurchase("tirn_shop_5", "secret-receipt", "secret-transaction");
    // No frame has run since the confirmation, so this is still the balance before the credit. The
    // wait ends when the credit raises it, which means that the purchase has gone all the way
    // through before the search for its secrets.
    const int gems = State().GetUserProfile()->hardcurrency();
    WaitUntil([&] { return State().GetUserProfile()->hardcurrency() > gems; });
    const std::string pushToken =
        LastRequest<Proto::Auth::RegisterPushNotificationsRequest>("RegisterPushNotifications")
            .pushnotificationregtoken();
    // Both tokens have to be fetched while the game is running. The folder is read after the quit,
    // when the game has written what it stores on its way out.
    const std::string token = State().GetJwToken().toStdString();
    Quit();

    const QByteArray stored = EverythingStoredIn(DataFolder());
    // Shows that the search looks at real content. With a wrong folder or unreadable files, the
    // checks for absence below would pass without proving anything.
    ASSERT_TRUE(stored.contains("LiveBonusClaimed"));
    for (const std::string& secret : std::vector<std::string>{token, pushToken, "token-of-an-old-version",
                                                              "secret-receipt", "secret-transaction"}) {
        EXPECT_EQ(log.Count(secret), 0) << secret;
        EXPECT_FALSE(stored.contains(secret.c_str())) << secret;
    }
}

// The same client first works with a token and then refuses without one. The blocking call and the
// opening of a stream throw, while the calls that return a task return one that has already
// failed. A token with a line break in it is refused as well, and none of this reaches the server.
TEST_F(StartUpTest, SendsNothingWithoutAToken) {
    Prepare();
    ServerClient client(false, Config::GameConfig::Current());
    client.GuestLogin({}, Proto::Auth::TIRN, {});
    EXPECT_EQ(client.GetMyProfileBlocking().username(), "Robin");
    client.ClearAuthToken();
    // Drops the sign-in and the successful profile call, so that the final check covers just what
    // was tried without a token.
    Server().ClearCalls();

    EXPECT_THROW(client.GetMyProfileBlocking(), RpcException);
    EXPECT_TRUE(client.ListReward().IsFaulted());
    EXPECT_TRUE(client.UploadTeamLogo({}).IsFaulted());
    EXPECT_THROW(client.CreateSpinSubscription({}), RpcException);
    EXPECT_THROW(client.SetAuthToken("line\nbreak"), RpcException);
    EXPECT_THAT(Server().Calls(), testing::IsEmpty());
}

TEST_F(StartUpTest, GivesUpOnACallThatIsNotAnsweredWithinTenSeconds) {
    Prepare();
    ServerClient client(false, Config::GameConfig::Current());
    client.GuestLogin({}, Proto::Auth::TIRN, {});
    // Scripted after the sign-in, which needs its answer to give the client a token.
    Server().NeverAnswer("GetMyProfile");
    QElapsedTimer waited;
    waited.start();
    // Written out instead of using EXPECT_THROW because the status code of the exception matters:
    // another failure of the call must not pass for a timeout.
    try {
        client.GetMyProfileBlocking();
        ADD_FAILURE() << "The call was answered";
    } catch (const RpcException& failure) {
        EXPECT_EQ(failure.Code(), StatusCode::DeadlineExceeded);
    }
    // Real time in milliseconds: from 100 below the ten-second limit to 2,000 above it.
    EXPECT_THAT(waited.elapsed(), testing::AllOf(testing::Ge(9'900), testing::Lt(12'000)));
}

TEST_F(StartUpTest, ConfirmsAPurchaseWithTheProductOfItsStore) {
    using Proto::Shop::PurchaseIapRequest;
    Prepare();
    ServerClient client(false, Config::GameConfig::Current());
    client.GuestLogin({}, Proto::Auth::TIRN, {});
    // Eventually runs no frames, so the task has to complete without the help of the main loop.
    const auto confirm = [&](const char* transaction, const QString& receipt, bool isAndroid) {
        const auto task = client.IAPPurchaseConfirm("tirn_shop_5", transaction, receipt, isAndroid);
        EXPECT_TRUE(Eventually([&] { return task.IsCompleted(); }));
        return task.IsSucceeded();
    };

    // With the Android flag, the transaction is sent as the purchase token and the receipt is not
    // parsed, which is why text that is not JSON succeeds here.
    EXPECT_TRUE(confirm("google-1", "not json", true));
    const PurchaseIapRequest google = LastRequest<PurchaseIapRequest>("PurchaseIap");
    EXPECT_FALSE(google.has_appleproduct());
    EXPECT_EQ(google.googleproduct().packagename(), Config::Product::PackageId().toStdString());
    EXPECT_EQ(google.googleproduct().token(), "google-1");
    EXPECT_EQ(google.producttype(), Proto::Shop::CONSUMABLE);

    // Without the flag, the receipt is taken apart: the Payload of the JSON becomes the receipt
    // data, and the transaction is sent beside it as the ID.
    EXPECT_TRUE(confirm("apple-1", R"({"Store": "AppleAppStore", "Payload": "receipt-data"})", false));
    const PurchaseIapRequest apple = LastRequest<PurchaseIapRequest>("PurchaseIap");
    EXPECT_FALSE(apple.has_googleproduct());
    EXPECT_EQ(apple.appleproduct().receiptdata(), "receipt-data");
    EXPECT_EQ(apple.appleproduct().transactionid(), "apple-1");

    // A receipt that can't be parsed fails the task before anything is sent, so the server's count
    // stays at the two requests from above.
    EXPECT_FALSE(confirm("apple-2", "not json", false));
    EXPECT_EQ(Server().RequestCount("PurchaseIap"), 2);
    EXPECT_EQ(log.Count("receipt-data") + log.Count("apple-1"), 0);
}

using StartUpLook = Testing::InEdition<StartUpTest>;

TEST_P(StartUpLook, GetsIntoTheGameOnceAServerThatWasDownComesUp) {
    log.Allow("");
    Server().GoDown();
    Launch();
    // Twenty seconds of game time without a server must leave the player on the loading screen
    // with the notice.
    FastForward(20);
    EXPECT_TRUE(IsInScene("Entry"));
    EXPECT_EQ(Text("LoadingScreen/Notice"), kNoConnection);
    Screenshot("loading-no-connection");

    Server().ComeBack();
    WaitForScene("Game", 4);
    // The attempts during the outage must not have ended in the forced guest sign-in that refused
    // logins lead to.
    EXPECT_FALSE(State().isGuestLogin);
    EXPECT_TRUE(EachStreamIsOpenOnce());
}

// The variables send gRPC through a proxy at a port where no proxy is expected, and the list of
// exceptions names some other host. The sign-in can then succeed only if the client goes past the
// proxy of its own accord. They are set before the start because gRPC looks at them when a channel
// is made.
TEST_F(StartUpTest, ReachesAServerOnThisMachinePastAProxy) {
    qputenv("grpc_proxy", "http://127.0.0.1:1");
    qputenv("no_grpc_proxy", "elsewhere.example");
    // The environment belongs to the whole process. The guard also runs when the test ends early,
    // so that later tests don't inherit the proxy.
    const QScopeGuard restore([] {
        qunsetenv("grpc_proxy");
        qunsetenv("no_grpc_proxy");
    });
    StartGame();
    EXPECT_TRUE(State().IsUserSignedIn());
}

TEST_F(StartUpTest, ForcesAGuestSignInAfterFourWaits) {
    log.Expect("Too many sign in attempts, forcing basic sign in");
    log.Expect("RegisterPushNotifications error");
    Server().Fail("GuestLogin", Code::Internal, "Not now", 2);
    Launch();
    // Brackets the moment of the second request: at 11.5 seconds of game time just the first has
    // gone out, and at 12.5 the second has followed.
    FastForward(11.5);
    EXPECT_EQ(Server().RequestCount("GuestLogin"), 1);
    FastForward(1);
    EXPECT_EQ(Server().RequestCount("GuestLogin"), 2);

    WaitForScene("Game", 4);
    // The forced sign-in carries no social ID and marks the session as a guest's, which an
    // ordinary start does not.
    EXPECT_EQ(LastRequest<GuestLoginRequest>("GuestLogin").socialid(), "");
    EXPECT_TRUE(State().isGuestLogin);
}

TEST_F(StartUpTest, AFailedFetchEndsThatLoadingAndStartsAnother) {
    for (const char* method : {"GetSettings", "GetMyProfile", "GetTeam"}) {
        SCOPED_TRACE(method);
        // Ends the game left by the previous round and forgets its calls, so that the counts below
        // belong to this launch alone.
        Quit();
        Server().ClearCalls();
        Server().Fail(method, Code::Internal);
        Launch();
        Wait(2);
        // Two seconds on, the failed call has not been repeated by itself. The retry comes with
        // the next loading, which then has to reach the game.
        EXPECT_EQ(Server().RequestCount(method), 1);
        // The profile is requested exactly when the settings have arrived. Both sides are false in
        // the GetSettings round and true in the other two.
        EXPECT_EQ(Server().RequestCount("GetMyProfile") > 0, State().HasGameSettings());
        EXPECT_EQ(Text("LoadingScreen/Notice"), kNoConnection);

        WaitForScene("Game", 2);
        EXPECT_TRUE(EachStreamIsOpenOnce());
    }
}

TEST_F(StartUpTest, HandsANewPlayerToTheTutorialAndThenToTheRegistration) {
    Prepare();
    // A leftover tutorial step from an earlier player, which the start as a new player has to
    // clear.
    Platform::Prefs().SetString("step3Spin", "true");
    StartAsNewPlayer();
    Wait(1);
    EXPECT_TRUE(IsInScene("Entry"));
    EXPECT_EQ(Platform::Prefs().GetString("step3Spin"), "");

    State().FinishFtue();
    WaitForScene("Registration");
    // The extra second shows that nothing moves the player on from the registration and that the
    // end of the tutorial is reported just once.
    Wait(1);
    EXPECT_TRUE(IsInScene("Registration"));
    EXPECT_EQ(Server().RequestCount("FinishFtue"), 1);
}

// The store's sheet, the video placeholder and the file dialog's host wait until the loading is over, when a player can
// first ask for them, so that they do not hold up the loading screen.
TEST_F(StartUpTest, MakesWhatStandsAboveEverySceneOnceTheLoadingIsOver) {
    Launch();
    bool madeWhileLoading = false;
    WaitUntil([&] {
        // Looked at in each frame of the wait, and the flag stays set after one sighting. A single
        // look at the end couldn't tell a layer made too early from one made in time.
        madeWhileLoading |= IsInScene("Entry") && Engine::FindByName("SystemLayer");
        return IsInScene("Game");
    });
    EXPECT_FALSE(madeWhileLoading);
    Step(2);
    EXPECT_TRUE(Engine::FindByName("SystemLayer"));

    Quit();
    // For a new player the loading ends without leaving the Entry scene, so a change of scene
    // can't be the only thing that creates the layer.
    StartAsNewPlayer();
    Step(2);
    EXPECT_TRUE(IsInScene("Entry"));
    EXPECT_TRUE(Engine::FindByName("SystemLayer"));
}

// Walks the tree depth first, a parent before its children. It follows the visual children, not
// the QObject ones, and so sees the pictures where the scene has placed them.
void CollectPictures(QQuickItem* item, std::vector<Engine::Picture*>& pictures) {
    if (auto* picture = qobject_cast<Engine::Picture*>(item))
        pictures.push_back(picture);
    for (QQuickItem* child : item->childItems())
        CollectPictures(child, pictures);
}

// What is painted before the window exists is wasted, and the first frame waits for the drawings again, unless the
// scene gives them the very sizes that were foreseen.
TEST_F(StartUpTest, PaintsTheLoadingScreensDrawingsAheadAtTheSizesThatTheSceneGivesThem) {
    // Three shapes of window, because the drawings' sizes depend on it: 540 by 960 is 9:16, 432 by
    // 1008 is the taller 3:7, and 720 by 960 is the wider 3:4.
    for (const QSize window : {QSize(540, 960), QSize(432, 1008), QSize(720, 960)}) {
        Prepare();
        ResizeWindow(window.width(), window.height());
        Launch();
        std::vector<Engine::Picture*> pictures;
        CollectPictures(Engine::Scenes::ActiveRoot(), pictures);
        for (const UI::LoadingScreenArt::Drawing& drawing : UI::LoadingScreenArt::Of(window)) {
            // Source, size and aspect have to agree on one and the same picture. The right source
            // on one item and the right size on another don't count.
            const bool laidOut = std::ranges::any_of(pictures, [&drawing](const Engine::Picture* picture) {
                return picture->Source() == drawing.source && picture->size() == drawing.size &&
                       picture->property("aspect").toInt() == drawing.aspect;
            });
            EXPECT_TRUE(laidOut) << drawing.source.toString().toStdString() << " in a window of " << window.width()
                                 << "x" << window.height();
        }
    }
}

// The stored language and the profile's disagree. The start has to report that, overwrite the
// stored one and load the terms of the profile's language.
TEST_F(StartUpTest, TakesTheProfilesLanguageOverTheStoredOne) {
    log.Expect("Error: Language saved in prefs German does not match language saved in profile English");
    Prepare();
    Platform::Prefs().SetString("Language", "German");
    StartGame();
    EXPECT_EQ(Platform::Prefs().GetString("Language"), "English");
    EXPECT_EQ(State().GetTerm("misc.cancel"), "Cancel");
}

TEST_F(StartUpTest, SignsInAnewAfterAProfileReset) {
    // The reset makes the server push the chat, which may still be drawn in the old scene's last frame.
    log.Allow("This should be very rare call.");
    StartGame();
    bool tutorialTriggered = false;
    // Subscribed after the first start, so that the flag can be set by the reset alone.
    StateManager::TriggerFtue.Subscribe(&listener, [&] { tutorialTriggered = true; });

    State().ResetProfile();
    WaitUntil([&] { return tutorialTriggered; }, 2);
    // One sign-in belongs to the start and one to the reset. The second must not offer the old
    // token, or the server could tie the new player to the old one.
    EXPECT_EQ(Server().RequestCount("GuestLogin"), 2);
    EXPECT_EQ(LastRequest<GuestLoginRequest>("GuestLogin").oldtoken(), "");
    EXPECT_EQ(State().GetPlayerTeam(), nullptr);
    EXPECT_TRUE(EachStreamIsOpenOnce());
}

TEST_F(StartUpTest, QuitsPromptlyWithCallsAndWorkersInFlight) {
    StartGame();
    // Leaves three calls hanging, so that the quit meets work of different kinds: the fetch of the
    // gifts, an upload of 100,000 bytes and a call made from a worker.
    for (const char* method : {"ListGift", "GetTopUsersByLevel", "ChangeTeamLogo"})
        Server().NeverAnswer(method);
    State().RenderGifts();
    State().UploadTeamLogo(QByteArray(100'000, 'x'));
    // The state is looked up here and the worker uses it by reference, so the state has to outlive
    // the worker's call.
    const auto ranking =
        Engine::RunWorker([&state = State()] { return state.ListTopPlayers("INT", UI::Meta::RankingUnit::Level, 10); });
    // Without this wait the quit could come before the worker has sent its call, and the test
    // would not cover a call in flight.
    ASSERT_TRUE(Eventually([this] { return Server().RequestCount("GetTopUsersByLevel") > 0; }));

    // An unanswered call gives up after ten seconds. A quit that sat out that limit would overrun
    // these five.
    const QDeadlineTimer halfTheCallLimit(std::chrono::seconds(5));
    Quit();
    EXPECT_FALSE(halfTheCallLimit.hasExpired());
    EXPECT_TRUE(ranking.IsFaulted());
}

IN_EVERY_EDITION(StartUpLook);

} // namespace
} // namespace Network
