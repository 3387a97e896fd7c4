/*
 * Lists, for each method of the server, the moves by which a player makes the client call it.
 * Small functions make moves out of taps, typing, waiting and changes to the server's world, and
 * MakeRoutes chains them into routes that share their beginnings. Building a route runs nothing:
 * each move is a stored function that acts once it is given a game. Moves rely on the state that
 * those before them leave, so their order within a route matters.
 */
#include "tests/robustness/Routes.h"

#include "config/Deployment.h"
#include "tests/robustness/Mischief.h"
#include "tests/support/MatchSteps.h"
#include "tests/support/TeamSteps.h"

namespace Testing {
namespace {

using Standin::World;
using Moves = std::vector<Move>;

// The list is taken by value, so a shared beginning such as `hub` stays as it is while routes grow
// from copies of it. Paths and functions turn into moves through the implicit constructors of
// Move.
Moves operator+(Moves moves, const Move& next) {
    moves.push_back(next);
    return moves;
}

// Makes several moves count as one. As the last move of a route is the one that causes the call,
// wrapping a whole route puts its start into that move too.
Move Together(const Moves& moves) {
    return [=](Ordeal& game) {
        for (const Move& move : moves)
            move.make(game);
    };
}

Move Write(const QString& field, const QString& text) {
    return [=](Ordeal& game) {
        game.ScrollTo(field);
        game.Type(field, text);
    };
}

Move Pass(double seconds) {
    return [=](Ordeal& game) { game.FastForward(seconds); };
}

// The position is a fraction of the slider's width: 0.5 is its middle, 0.85 lies near its right
// end.
Move Slide(double to) {
    return [=](Ordeal& game) { game.Tap("StatsSubScreen/Slider", {to, 0.5}); };
}

void Start(Ordeal& game) {
    SkipMatchOnboarding(game);
    game.StartGame();
}

/// A client that is told nonsense need not get as far as the game scene.
void TryToStart(Ordeal& game) {
    SkipMatchOnboarding(game);
    game.Launch();
    game.FastForward(10);
}

// The choice is seeded like the server, so a seed grants the same eight rewards each time.
void GrantRewards(Ordeal& game) {
    Chance chance(game.serverOptions.seed);
    game.Server().WithWorld([&](World& world) {
        for (int reward = 0; reward < 8; ++reward)
            GrantAnyReward(world, chance);
    });
}

// Each entry scripts one spin, after which the buttons are tried in order: the attack button
// first, then those that a minigame may have put on display. One that isn't shown is passed over,
// and each press gets four seconds to play out.
void SpinEveryKindOfCards(Ordeal& game) {
    for (const char* cards : {"Power_Cone_Bag", "Shoot_Shoot_Shoot", "Gift_Gift_Gift", "Energy_Energy_Energy",
                              "Glove_Glove_Glove", "TAL_SE_NA"}) {
        game.Server().ScriptSpin(cards);
        // A minigame may cover the button.
        for (const char* path : {"AttackButton", "Shoot 2", "GiftCard"}) {
            if (game.Shown(path)) {
                game.PressAt(PointOn(game.Get(path)));
                game.Release();
                game.FastForward(4);
            }
        }
    }
}

void MakeFloorsLast(Ordeal& game) {
    game.Server().WithWorld([](World& world) {
        // Floors still undecided get another hour, so that none runs out during the waits of a
        // route. Decided ones keep their end.
        for (Standin::Floor& floor : world.MyMatch().floors)
            floor.end += floor.Decided() ? std::chrono::hours(0) : std::chrono::hours(1);
    });
}

/// A floor that is shown before the match's state has been pushed fetches that state.
void LoseMatchState(Ordeal& game) {
    game.Server().CloseStream(Standin::kMatchStream);
    // The client must have noticed the closing before the state is cleared; until then, a push
    // still under way could fill it again.
    game.WaitUntil([&] { return game.log.Count("Match stream closed") > 0; });
    GameTest::State().CurrentMatchState = nullptr;
}

void OpenDeveloperScreen(Ordeal& game) {
    // Set before the start, because the flag reaches the client's state only when a scene is
    // loaded.
    game.developerBuild = true;
    Start(game);
    game.Key(Qt::Key_D);
}

void OpenConsole(Ordeal& game) {
    constexpr int kTapsToOpen = 20;
    // Counts from 1, since the route has tapped "DebugInfo" once before this move: 1 + 19 taps
    // make the 20.
    for (int tap = 1; tap < kTapsToOpen; ++tap)
        game.Tap("DebugInfo");
}

void WriteReferralCode(Ordeal& game) {
    // Read from the world when the move is made, since the players there are known only once the
    // server runs.
    const auto code = game.Server().WithWorld([](World& world) { return world.players.back().referralCode; });
    game.Type("ReferralsRedeemPopup/InputField", Engine::ToQt(code));
}

void PickLogo(Ordeal& game) {
    // The folder is deleted when this returns, so the picture exists only while this move runs.
    const QTemporaryDir folder;
    TeamSteps::WritePicture(folder.filePath("logo.png"), 200, 200);
    TeamSteps::PickLogo(game, folder.filePath("logo.png"));
}

std::vector<Route> MakeRoutes() {
    const Moves hub{Start};
    // What the server holds is set in the move that starts the game, which stands apart from the moves after it.
    const Moves teamless{Together({TeamSteps::BeTeamless, Start})};
    // The floors are prolonged on the server before the client starts, so it sees the later ends
    // from the beginning.
    const Moves floor{Together({MakeFloorsLast, Start}), OpenLiveFloor, Pass(3)};
    const Moves team = hub + TeamSteps::OpenTeamScreen;
    const Moves league = hub + "BottomBar/LeagueButton" + "CompetitionsSubScreen/LeagueTab";
    const Moves stats = league + "LeagueScreen/StatsTab";
    const Moves players = hub + "PlayerRankingsTab" + "TeamTableHeader/Dropdown";
    const Moves teams = hub + "TeamRankingsTab" + "TeamTableHeader/Dropdown";
    const Moves developer{OpenDeveloperScreen};
    // Both taps form a single move, so the screen that the tab belongs to is opened within the
    // move that causes the call. `hub` can be captured by reference because the lambda is used
    // only inside this function; the move itself keeps just the pointer to the tab's name, a
    // literal.
    const auto cup = [&hub](const char* tab) {
        return hub + [tab](Ordeal& game) {
            TeamSteps::TapAndSettle(game, "BottomBar/LeagueButton");
            game.PressAt(PointOn(game.Get(tab)));
            game.Release();
        };
    };
    // The third member, where given, sets readEverywhere; the other routes leave it false.
    return {
        {"GuestLogin", {TryToStart}},
        {"GetSettings", {TryToStart}, true},
        {"GetMyProfile", hub + "BottomBar/ShopButton" + "BottomBar/HomeButton", true},
        {"GetTeam", {TryToStart}, true},
        {"GetOtherProfile", team + "Roster/PlayerRow/Player"},
        {"UpdateProfile",
         hub + "BottomBar/ProfileButton" + "ProfileEditButton" + Write("ProfileForm/Number", "7") + "ContinueButton"},
        {"ListReward", hub + GrantRewards + Pass(16)},
        {"GetReferrals", {Together(hub + "BottomBar/ReferralsButton")}},
        {"AddReferral", hub + "BottomBar/ReferralsButton" + "RedeemState/Claim" + WriteReferralCode +
                            "ReferralsRedeemPopup/CollectButton"},

        {"GetStarterOffer", {Together(hub + "BottomBar/ShopButton")}},
        {"GetTimeLimitedOffers", {Together(hub + "BottomBar/ShopButton")}},
        {"PurchaseIap", hub + "BottomBar/ShopButton" + "GemsTab/Tab110" + "TestPurchase/BuyButton"},

        {"ListTransferTeam", teamless},
        {"SearchTeam", teamless + Write("SearchTeamField", "ar") + "SearchTeamButton"},
        {"CreateTeam", teamless + "CreateTeamButton" + Write("TeamNameInput", "Night Owls") + "CreateTeam/Button",
         true},
        {"ChangeMinLevelForTeam", team + "EditButton" + Write("LevelInput", "12") + "EditView/SaveButton"},
        {"ChangeTeamLogo", team + "EditButton" + "EditFlagButton" + PickLogo + "LogoView/SaveButton"},
        {"ListMessages", team + "ChatTab"},
        {Standin::kChatStream, team + "ChatTab" + Write("ChatInput", "Hi") + "SendButton"},

        {"ListFutureMatch", hub + "BottomBar/ShopButton" + "BottomBar/HomeButton"},
        {Standin::kMatchStream, floor + Pass(12)},
        {"GetSubscriptionMatchState", floor + "BetControls/GiftButton" + LoseMatchState + "GiftSubScreen/BackButton"},
        {"ClaimLiveBonus", hub + OpenLiveMatch + "LiveBonusTab/Button", true},
        {Standin::kSpinStream, floor + SpinEveryKindOfCards},
        {"ListGift", floor + "BetControls/GiftButton"},
        {"ClaimFloorGift", floor + "BetControls/GiftButton" + "GiftTab/Button"},

        {"GetLeagueGroup", league},
        {"ListMatchByDay", league + "LeagueScreen/MatchesTab"},
        {"GetPowerLeaderboard", {Together(stats)}},
        {"GetScoreLeaderboard", stats + Slide(0.5)},
        {"GetMvpLeaderboard", stats + Slide(0.85)},
        {"GetWorldCupGroup", cup("WorldTab")},
        {"GetLeagueCupGroup", cup("LeagueCupTab")},
        {"GetSuperCupGroup", cup("SuperCupTab")},
        {"GetTopUsersByLevel", hub + "PlayerRankingsTab"},
        {"GetTopUsersByMedalPoints", players + "DropdownList/Option2"},
        {"GetTopUsersBySeasonPower", players + "DropdownList/Option4"},
        {"GetTopTeamsByLevel", hub + "TeamRankingsTab"},
        {"GetTopTeamsByStadiumLevel", teams + "DropdownList/Option2"},
        {"GetTopTeamsBySeasonPower", teams + "DropdownList/Option4"},

        {"SetEnergy", developer + "Energy85"},
        {"GetProfileDebug", developer + "DebugPool"},
        {"CreatePvPMatch", hub + "SettingsButton" + "DebugInfo" + OpenConsole +
                               Write("Console/Input", Config::Deployment::DebugMatchWord()) + "Console/Button"},
    };
}

} // namespace

// Only the pointer is kept, so the path must outlive the move, as string literals do.
Move::Move(const char* path)
    : make([path](Ordeal& game) {
          // The control may lie outside the visible part of a list, so it is scrolled to before
          // the tap.
          game.ScrollTo(path);
          TeamSteps::TapAndSettle(game, path);
      }) {}

const std::vector<Route>& Routes() {
    // Built at the first call and kept until the process ends, so references to the routes stay
    // valid.
    static const std::vector<Route> routes = MakeRoutes();
    return routes;
}

} // namespace Testing
