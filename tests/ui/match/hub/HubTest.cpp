/*
 * Drives the match hub and its season pass ticket inside a running game and checks what the player
 * gets to see. The fixture builds match messages, hands them to the tile list by raising the state
 * manager's loaded event, and waits until the tiles are made; the tests then compare states, texts
 * and pictures. What the server should answer is arranged in the test server, before StartGame
 * where the first load has to carry it. Tests of HubLook repeat in every edition.
 */
#include "config/Deployment.h"
#include "config/GameConfig.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Picture.h"
#include "platform/Services.h"
#include "tests/support/GameTest.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Times.h"
#include "ui/match/hub/MatchButtonRemote.h"
#include "ui/match/hub/MatchList.h"
#include "ui/meta/seasonpass/HeaderRemote.h"

namespace {

using namespace Proto::Match;
using testing::Contains;
using testing::ElementsAre;
using TileState = UI::Match::MatchButtonRemote::State;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class Hub : public Testing::GameTest {
protected:
    // By default team-1, the player's own team, is at home: a 3:1 counts as won with these ids and
    // as lost once they are swapped. Kick-off lies an hour ahead whatever the status, so a tile
    // can read "Live" although its time is still to come.
    static MatchMessage Match(MatchStatus status, int home = 0, int away = 0, const std::string& homeId = "team-1",
                              const std::string& awayId = "team-2") {
        MatchMessage match;
        match.set_matchid("some-match");
        match.set_type(LEAGUE);
        match.set_seasonday(7);
        match.set_status(status);
        match.set_matchtime(In(kHour));
        match.mutable_hometeam()->set_teamid(homeId);
        match.mutable_hometeam()->set_teamname("Rio Comets");
        match.mutable_hometeam()->set_region("BRA");
        match.mutable_awayteam()->set_teamid(awayId);
        match.mutable_awayteam()->set_teamname("<b>Osaka Tide");
        match.mutable_awayteam()->set_region("JPN");
        match.mutable_score()->set_homescore(home);
        match.mutable_score()->set_awayscore(away);
        return match;
    }

    static std::string In(int seconds) {
        return UI::Times::ToText(Engine::WallClock::Now().addSecs(seconds)).toStdString();
    }

    // Bypasses the server: the event is raised directly, with the same competition that the list
    // has just been set to. Tiles are not all there at once, so reading them before MakingTiles
    // turns false could return a part of them. An empty vector gives an empty result.
    QList<QQuickItem*> Deliver(const std::vector<MatchMessage>& matches, MatchType type = MATCH_TYPE_DEFAULT) {
        Get<UI::Match::MatchList>("MatchesScrollView/Content")->competition = type;
        Network::StateManager::OnMatchesLoaded.Raise(matches, type);
        Step(2);
        WaitUntil([this] { return !Get<UI::Match::MatchList>("MatchesScrollView/Content")->MakingTiles(); });
        return All("MatchesSubScreen/MatchTile");
    }

    std::vector<TileState> States(const std::vector<MatchMessage>& matches, MatchType type = MATCH_TYPE_DEFAULT) {
        std::vector<TileState> states;
        for (QQuickItem* tile : Deliver(matches, type))
            states.push_back(Get<UI::Match::MatchButtonRemote>(tile)->actualState);
        return states;
    }

    // Changes the rules in the server's world, so it is called before StartGame, which then loads
    // them. The end is counted from the moment of the call.
    void EnableFreeSpins(int endsInSeconds) {
        Server().WithWorld([&](Standin::World& world) {
            auto* event = world.rules.mutable_events()->mutable_values()->mutable_freelivespin();
            event->set_isenabled(true);
            event->set_freespinvalue(5);
            event->set_eventendtime(In(endsInSeconds));
        });
    }
};

using HubLook = Testing::InEdition<Hub>;

// Each case is one tile of a shared list, so its index in the table is its index among the tiles.
// Results are judged from the player's side: a draw is neutral, and so is a finished match between
// two other teams, whose 0:0 appears as dashes.
TEST_P(HubLook, TilesShowTheirMatchesStateAndOnlyOpenMatchesOfferFreeSpins) {
    using enum UI::Match::MatchButtonRemote::State;
    EnableFreeSpins(kDay);
    StartGame();
    MatchMessage evaluated = Match(FINISHED, 1, 0);
    evaluated.set_autoevaluated(true);
    const struct {
        MatchMessage match;
        TileState state;
        QString text;
    } cases[] = {
        {Match(FINISHED, 3, 1), Won, "3 : 1"},
        {Match(FINISHED, 3, 1, "team-2", "team-1"), Lose, "3 : 1"},
        {Match(FINISHED, 2, 2), Neutral, "2 : 2"},
        {Match(FINISHED, 0, 0, "team-2", "team-3"), Neutral, "- : -"},
        {evaluated, GreyedOut, "1 : 0"},
        {Match(LIVE), InProgress, "Live"},
        {Match(READY), NotStarted, "Today"},
        {Match(SCHEDULED), NotStartedGray, UI::Term("game.homeScreen.matchesSubScreen.tmpMatchButton.title") + " 7/18"},
    };
    std::vector<MatchMessage> matches;
    for (const auto& each : cases)
        matches.push_back(each.match);

    const auto tiles = Deliver(matches);
    ASSERT_EQ(tiles.size(), std::ssize(cases));
    for (int index = 0; const auto& [match, state, text] : cases) {
        SCOPED_TRACE(index);
        QQuickItem* tile = tiles[index++];
        EXPECT_EQ(Get<UI::Match::MatchButtonRemote>(tile)->actualState, state);
        EXPECT_THAT(Texts(tile), testing::IsSupersetOf({text, QString("<b>Osaka Tide")}));
        EXPECT_EQ(Shown(Engine::Find(tile, "LiveMatchFree")), state == InProgress || state == NotStarted);
    }
    Screenshot("hub-results");

    // Tile 4 is the automatically evaluated match and tile 7 the scheduled one; tapping either
    // must leave the player on the hub.
    for (QQuickItem* closed : {tiles[4], tiles[7]}) {
        ScrollTo(closed);
        Tap(closed);
        EXPECT_TRUE(Shown("MatchesSubScreen"));
    }
    Screenshot("hub-upcoming");

    EXPECT_TRUE(Deliver({}).isEmpty());
    EXPECT_THAT(Texts("MatchesSubScreen"), Contains(UI::Term("game.homeScreen.matchesSubScreen.empty")));
    Screenshot("hub-empty");
}

// The call goes to the first READY match unless a LIVE one stands before it: READY, READY gives
// Play, NotStarted, but LIVE, READY gives InProgress, NotStarted. A scheduled match does not take
// the call from the READY one behind it.
TEST_F(Hub, TheCallToPlayGoesToTheNextMatchOrInACompetitionToEveryOwnOne) {
    using enum UI::Match::MatchButtonRemote::State;
    StartGame();
    EXPECT_THAT(States({Match(READY), Match(READY)}), ElementsAre(Play, NotStarted));
    EXPECT_THAT(States({Match(LIVE), Match(READY)}), ElementsAre(InProgress, NotStarted));
    EXPECT_THAT(States({Match(SCHEDULED), Match(READY)}), ElementsAre(NotStartedGray, Play));

    MatchMessage cupTie = Match(READY);
    cupTie.set_type(SUPER_CUP);
    // Four matches go in and three states come out, because the super cup tie does not belong in
    // the league list. The match between two other teams gets no call.
    EXPECT_THAT(States({Match(READY, 0, 0, "team-2", "team-3"), cupTie, Match(READY), Match(READY)}, LEAGUE),
                ElementsAre(NotStarted, Play, Play));
    EXPECT_FALSE(Shown("MatchTile/Polygon"));
}

TEST_F(Hub, TilesNameTheDayAndTheStage) {
    StartGame();
    // Both cups get the same round number, and the match type decides which one the tile names.
    // With no tile made, value(0) yields null instead of asserting.
    const auto tileOf = [this](MatchType type, int round, int startsIn) {
        MatchMessage match = Match(SCHEDULED);
        match.set_type(type);
        match.set_worldcupround(WorldCupRound(round));
        match.set_leaguecupround(LeagueCupRound(round));
        match.set_matchtime(In(startsIn));
        return Texts(Deliver({match}).value(0));
    };
    const QDateTime now = Engine::WallClock::Now();
    EXPECT_THAT(tileOf(LEAGUE, 0, kDay), Contains("Tomorrow"));
    // A minute short of a week still gets a weekday name, the same as today's; ten days ahead the
    // tile switches to day and month.
    EXPECT_THAT(tileOf(LEAGUE, 0, 7 * kDay - 60), Contains(QLocale::c().dayName(now.toLocalTime().date().dayOfWeek())));
    EXPECT_THAT(tileOf(LEAGUE, 0, 10 * kDay), Contains(UI::Times::DayMonth(now.addDays(10))));
    EXPECT_THAT(tileOf(WORLD_CUP, 2, kDay), Contains("World Cup / Quarter-finals"));
    EXPECT_THAT(tileOf(LEAGUE_CUP, 3, kDay), Contains("League Cup / Semi-finals"));
    EXPECT_THAT(tileOf(LEAGUE_CUP, 99, kDay), Contains("League Cup / Cup tie"));
    tileOf(PVP_1v1, 0, kDay);
    log.Expect("Unknown match type Pvp1V1");
    EXPECT_FALSE(Shown("MatchTile/Polygon"));
}

TEST_P(HubLook, EachCompetitionHasItsSkinAndTheFinalsTheirTitles) {
    StartGame();
    std::vector<MatchMessage> matches;
    for (const MatchType type : {WORLD_CUP, LEAGUE_CUP, SUPER_CUP, NATIONAL_CUP}) {
        matches.push_back(Match(matches.empty() ? READY : LIVE));
        matches.back().set_type(type);
    }
    QStringList skins;
    for (QQuickItem* tile : Deliver(matches))
        skins.append(Engine::Find<Engine::Picture>(tile, "TypePolygon")->Source().fileName());
    EXPECT_THAT(skins, ElementsAre("polygon-world-cup.svg", "polygon-league-cup.svg", "polygon-super-cup.svg",
                                   "polygon-other.svg"));
    Screenshot("hub-competitions");

    matches = {matches[0], matches[0]};
    matches[0].set_worldcupround(FINALS);
    matches[1].set_worldcupround(THIRD_PLACE);
    const auto tiles = Deliver(matches, WORLD_CUP);
    EXPECT_EQ(Text("BigTitle"), "Final");
    EXPECT_EQ(All("BigTitle").size(), 2);
    EXPECT_TRUE(Shown("FinalsBackground"));
    EXPECT_EQ(Engine::Find(tiles[0], "TypePolygon")->y(), 0) << "it takes the place of the hidden band";
    Screenshot("hub-finals");
}

// The match whose time does not parse is logged and dropped. The bare one has no teams, id or type
// and an unknown status, yet keeps its tile because its time parses: three go in, two come out.
TEST_F(Hub, ABrokenMatchDoesNotCostTheOthersTheirTiles) {
    StartGame();
    MatchMessage timeless = Match(READY);
    timeless.set_matchtime("soon");
    MatchMessage bare;
    bare.set_matchtime(In(0));
    bare.set_status(MatchStatus(77));
    log.Expect("its time does not parse");
    EXPECT_EQ(Deliver({timeless, bare, Match(READY)}).size(), 2);

    Deliver({});
    EXPECT_THAT(Texts("MatchesScrollView"), ElementsAre("No matches are scheduled."));
}

TEST_F(Hub, TheFreeSpinCountdownChangesItsUnitsAndEnds) {
    EnableFreeSpins(2 * kDay + 5 * kHour + 1800);
    StartGame();
    EXPECT_EQ(Text("FreeSpinEvent/Countdown"), "2 days 5 hours");

    // Leaves 3 hours, 20 minutes and 30 seconds. The spare half minute keeps the expected text
    // true while the fast-forward lets the countdown tick.
    SkipWallTime(2 * kDay + 2 * kHour + 570);
    FastForward(1.5);
    EXPECT_EQ(Text("FreeSpinEvent/Countdown"), "3 hours 20 minutes");

    // Each tap starts the countdown anew. With a tick every second, the first one would tick
    // within the 0.5 + 0.7 seconds and show the end, while the second has run for just 0.7 and
    // ticks during the next half second.
    Tap("BottomBar/HomeButton");
    Wait(0.5);
    Tap("BottomBar/HomeButton");
    SkipWallTime(4 * kHour);
    Wait(0.7);
    EXPECT_NE(Text("FreeSpinEvent/Countdown"), "Finished") << "only the countdown started last may tick";
    Wait(0.5);
    EXPECT_EQ(Text("FreeSpinEvent/Countdown"), "Finished");
}

TEST_F(Hub, TheTicketShowsTheProgressAndOnlyItsButtonOpensTheOffer) {
    StartGame();
    std::map<int, int> thresholds;
    for (const auto& reward : State().GetGameSettings().seasonpass().rewards()) {
        if (reward.premium())
            thresholds[reward.order()] = reward.questpoints();
    }
    // Through the server, so that no refresh still on its way from the start can bring back the old points.
    const auto showWith = [this](int points) {
        Server().WithWorld([points](Standin::World& world) { world.account.questPoints = points; });
        State().FetchUserAsync();
        WaitUntil([points] { return State().GetUserProfile()->seasonpassquestpoints() == points; });
        Tap("BottomBar/HomeButton");
    };
    // Halfway between the points of rewards 2 and 3 the player is on level 3 with the bar half
    // full; the tolerance also absorbs the integer division.
    showWith((thresholds[2] + thresholds[3]) / 2);
    EXPECT_EQ(Text("SeasonPassTicket/Level"), "3");
    EXPECT_NEAR(Get<Engine::Picture>("SeasonPassTicket/ProgressMask")->FillAmount(), 0.5, 0.05);
    showWith(thresholds.rbegin()->second);
    EXPECT_TRUE(Shown("SeasonPassTicket/Completed"));
    EXPECT_FALSE(Shown("SeasonPassTicket/Progressbar"));

    int offers = 0;
    // Swaps the static hook for a counter and keeps the old one. The counter refers to a local
    // variable, so the hook must be put back before the test ends.
    const auto showPopup = std::exchange(UI::Meta::HeaderRemote::ShowPurchasePopup, [&offers] { ++offers; });
    for (const char* target : {"SeasonPassTicket/Ticket", "SeasonPassTicket/Button"}) {
        EXPECT_EQ(offers, 0);
        Tap(target);
        EXPECT_TRUE(Shown("SeasonPassSubScreen"));
        Key(Qt::Key_B);
        Step();
    }
    EXPECT_EQ(offers, 1);
    UI::Meta::HeaderRemote::ShowPurchasePopup = showPopup;
}

TEST_P(HubLook, ABoughtPassShowsItsTickAndTheDaysLeftAndOffersNothing) {
    // Registered before the start, so that the first profile reply already claims the pass for the
    // current season. Replies of other types fail the cast and pass unchanged.
    Server().Rewrite([](const std::string&, Standin::Message& reply) {
        if (auto* profile = dynamic_cast<Proto::Profile::GetMyProfileResponse*>(&reply))
            profile->set_purchasedseasonpassseason(profile->currentseason());
    });
    StartGame();
    Tap("BottomBar/HomeButton");
    EXPECT_EQ(Text("SeasonPassTicket/Countdown"), "9 days");
    EXPECT_TRUE(Shown("SeasonPassTicket/Button/Image"));
    EXPECT_FALSE(Shown("SeasonPassTicket/Glint"));
    Screenshot("hub-pass-bought");

    Tap("SeasonPassTicket/Button");
    EXPECT_TRUE(Shown("SeasonPassSubScreen"));
    EXPECT_FALSE(Shown("BuyPopup"));
}

TEST_F(Hub, TheCommunityButtonsOpenAndCopyTheEditionsLinks) {
    StartGame();
    for (const char* button : {"Community/Group", "Community/Chat", "Community/Link"})
        Tap(button);
    const auto& config = Config::GameConfig::Current();
    // Three taps open two links: the last button copies the store address instead of opening it.
    EXPECT_THAT(Platform::Services::Current().browser.OpenedLinks(),
                ElementsAre(config.CommunityGroupLink, Config::Deployment::CommunityChatInvite()));
    EXPECT_EQ(Platform::Clipboard().Text(), config.PlayStoreUrl);
}

IN_EVERY_EDITION(HubLook);

} // namespace
