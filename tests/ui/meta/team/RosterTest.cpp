/*
 * Checks the list of a team's players, both on the player's own team screen and in the popup for
 * any team. Rosters are scripted as the server's answer, fetched by a refresh and then read back
 * from the shown rows. The tests cover sorting and login ages, the making and reuse of row items,
 * kicking and leaving when the server fails, the promotion mode, and what the popup offers for the
 * own team and for others. Several of them compare the row items themselves and not just their
 * texts, to tell a reused row from a new one.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerArea.h"
#include "tests/ui/meta/team/TeamTest.h"
#include "ui/shell/popups/PopupManager.h"

#include <map>
#include <set>

namespace {

using namespace std::chrono_literals;
using namespace Testing::TeamSteps;
using Standin::Code;
using testing::ElementsAre;

class RosterTest : public Testing::TeamTest {
protected:
    using TeamTest::TeamTest;

    // The rows come with the server's answer, so it waits for the first of them and then lets the
    // popup settle.
    void ShowTeamPopup(const QString& teamId, bool informative = true) {
        UI::Popup::PopupManager::Instance().OtherTeamPopup(teamId, informative, false);
        WaitShown("OtherTeam/PlayerRow");
        StepBy(0.4);
    }
};

TEST_F(RosterTest, OrdersThePlayersAndTellsHowLongEachHasBeenAway) {
    StartGame();
    struct Row {
        std::string name;
        int level;
        std::string lastLogin;
        QString away;
    };
    // Three hours ago, written with an offset of eight hours behind UTC. It must still read as 3h
    // on a device that is fourteen hours ahead.
    const QString zoned = Engine::WallClock::Now().addSecs(-3 * 3600).toOffsetFromUtc(-8 * 3600).toString(Qt::ISODate);
    // Ages are cut down to whole units: 59 minutes stay minutes, 23h59 is 23h and 24h is 1D. Five
    // days and 23 hours are still plain, six days turn orange. Cutting "h" to 19 characters drops
    // its zone mark, and it must then count as UTC. A login in the future shows 0m and an
    // unreadable one shows nothing. The tags in the first name must appear as typed.
    const std::vector<Row> rows{
        {"<b>top</b>", 30, Ago(59min), "59m"}, {"Zed", 9, Ago(60min), "1h"},
        {"abe", 9, Ago(23h + 59min), "23h"},   {"d", 8, Ago(24h), "1D"},
        {"e", 7, Ago(5 * 24h + 23h), "5D"},    {"f", 6, Ago(6 * 24h), "<color=orange>6D"},
        {"g", 5, zoned.toStdString(), "3h"},   {"h", 4, Ago(2h).substr(0, 19), "2h"},
        {"i", 3, Ago(-10min), "0m"},           {"j", 2, "whenever", ""},
    };
    Proto::Team::GetTeamResponse team = *State().GetPlayerTeam();
    team.clear_players();
    // Fed in from last to first, so the expected order can only come from sorting. Of the two at
    // level 9, abe is fed first and Zed must still come out above.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        auto& player = *team.add_players();
        player.set_username(row->name);
        player.set_level(row->level);
        player.set_lastlogin(row->lastLogin);
    }
    Server().Script("GetTeam", team);
    State().UpdatePlayerTeamAsync();
    Step(4);
    OpenTeamScreen(*this);

    const auto shown = All("Roster/PlayerRow");
    // Ends the test on a wrong number of rows, as the loop below indexes the shown items by row.
    ASSERT_EQ(shown.size(), std::ssize(rows));
    for (int index = 0; const Row& row : rows) {
        QQuickItem* item = shown[index++];
        EXPECT_EQ(Text(Engine::Find(item, "Player/Name")).toStdString(), row.name);
        EXPECT_EQ(Engine::Find<Engine::Label>(item, "Online/Text")->Text(), row.away) << row.name;
        EXPECT_EQ(Text(Engine::Find(item, "OverallPower")), "0");
    }
}

TEST_F(RosterTest, RowsBelowTheViewFollowAndAnotherShowUpdatesTheRowsInPlace) {
    StartGame();
    const auto scriptTeam = [this](int players, const std::string& firstName) {
        Proto::Team::GetTeamResponse team = *State().GetPlayerTeam();
        team.clear_players();
        for (int player = 0; player < players; ++player) {
            auto& added = *team.add_players();
            added.set_userid(fmt::format("user-{0}", player));
            added.set_username(player == 0 ? firstName : fmt::format("p{0:02}", player));
            // Falling levels keep the sorted order equal to the order of the numbers: 100, 99, 98
            // and so on.
            added.set_level(100 - player);
        }
        Server().Script("GetTeam", team);
        State().UpdatePlayerTeamAsync();
        Step(4);
    };
    const auto names = [](int players, const QString& firstName) {
        QStringList expected{firstName};
        for (int player = 1; player < players; ++player)
            expected.append(QString("p%1").arg(player, 2, 10, QChar('0')));
        return expected;
    };
    constexpr int kPlayers = 24;
    scriptTeam(kPlayers, "first");

    // A plain tap without settling, so that the count catches the list before the remaining rows
    // have followed.
    Tap("BottomBar/TeamButton");
    const qsizetype madeAtOnce = Get("Roster/Content")->childItems().size();
    EXPECT_GT(madeAtOnce, 3);
    EXPECT_LT(madeAtOnce, kPlayers);
    FastForward(2.5);
    WaitGone("TeamPlayersInfoPopup");
    EXPECT_EQ(Column(*this, "Roster/Name"), names(kPlayers, "first"));

    // Keeps the item pointers, so that the comparison at the end fails if a row was made anew
    // instead of being updated.
    const QList<QQuickItem*> rows = All("Roster/PlayerRow");
    // Four players fewer and a new name for the first, while the ids stay the same. Going to the
    // chat and back shows the page again with that data.
    scriptTeam(kPlayers - 4, "renamed");
    TapAndSettle(*this, "ChatTab");
    TapAndSettle(*this, "TeamTab");
    EXPECT_EQ(Column(*this, "Roster/Name"), names(kPlayers - 4, "renamed"));
    EXPECT_EQ(All("Roster/PlayerRow"), rows.first(kPlayers - 4));
}

TEST_F(RosterTest, TheRowsAreMadeWhileThePageHidesAndShowingItFillsThemIn) {
    StartGame();
    // The team page has not been opened yet; two seconds on the start page are enough for its rows
    // to be made.
    FastForward(2);
    const QList<QQuickItem*> made = Get("Roster/Content")->childItems();
    EXPECT_EQ(made.size(), State().GetPlayerTeam()->players_size());

    Tap("BottomBar/TeamButton");
    // The very same items: opening the page makes none and only fills in their texts.
    EXPECT_EQ(Get("Roster/Content")->childItems(), made);
    EXPECT_EQ(Column(*this, "Roster/Name").size(), made.size());
    // Only the player's own row stands out.
    const QString me = Engine::ToQt(State().GetUserProfile()->username());
    // Collects the distinct rim colours, under true for the player's own row and under false for
    // the others. One colour in each set means that all the other rows look alike.
    std::map<bool, std::set<QRgb>> rims;
    for (QQuickItem* row : made) {
        const QColor rim = Engine::Find(row, "Background")->property("rimColor").value<QColor>();
        rims[Text(Engine::Find(row, "Player/Name")) == me].insert(rim.rgba());
    }
    // Both sets must be filled before their first elements are read below.
    ASSERT_EQ(rims[true].size(), 1);
    ASSERT_EQ(rims[false].size(), 1);
    EXPECT_NE(*rims[true].begin(), *rims[false].begin());
}

TEST_F(RosterTest, AFailedKickBringsTheRowBackAndAFailedLeaveTheScreen) {
    StartGame();
    OpenTeamScreen(*this);
    const QStringList names = Column(*this, "Roster/Name");

    log.Expect("KickPlayerFromTeam error");
    Server().Fail("KickPlayer", Code::Internal);
    TapAndSettle(*this, "KickButton");
    // The count is read straight after the click: the row goes before the server has answered, and
    // it comes back once the failure has arrived.
    Get<Engine::PointerArea>("Question/Yes")->Click();
    EXPECT_EQ(All("Roster/PlayerRow").size(), names.size() - 1);
    Step(6);
    EXPECT_EQ(Column(*this, "Roster/Name"), names);

    log.Expect("LeaveMyTeam error");
    Server().Fail("LeaveMyTeam", Code::Internal);
    TapAndSettle(*this, InRowOf(*this, "Robin", "LeaveButton"));
    TapAndSettle(*this, "Question/Yes");
    EXPECT_EQ(Column(*this, "Roster/Name"), names);
    // After the failed leave the team screen must not only be there but also still react.
    Tap("ChatTab");
    EXPECT_TRUE(Shown("ChatSubScreen"));
}

TEST_F(RosterTest, ThePromotionModeEndsByCancelOrWithThePage) {
    StartGame();
    OpenTeamScreen(*this);
    Tap("PromotionButton");
    EXPECT_FALSE(Shown("KickButton") || Shown("Roster/Online"));
    // One tap here sends nothing yet; it takes a second one to name the captain, as the next test
    // does.
    Tap("PromoteButton");
    Tap("PromotionBar/CancelButton");
    EXPECT_TRUE(Shown("KickButton") && Shown("PromotionButton"));

    Tap("PromotionButton");
    Tap("ChatTab");
    EXPECT_FALSE(Shown("PromotionBar") || Shown("PromotionButton"));
    EXPECT_EQ(Server().RequestCount("SetCaptain"), 0);
}

// A failed refresh still completes, with the profile as it was, so that the roster leaves the promotion view.
TEST_F(RosterTest, APromotionEndsAlsoWhenTheRefreshAfterItFails) {
    log.Expect("Starting recovery mode!");
    StartGame();
    OpenTeamScreen(*this);
    // Set only after the start, which needs the profile itself.
    Server().Fail("GetMyProfile", Code::Unavailable);
    // The start has already asked for the profile, so the refresh is measured as one more than
    // this.
    const int asked = Server().RequestCount("GetMyProfile");
    Tap("PromotionButton");
    Tap("PromoteButton");
    TapAndSettle(*this, "PromoteButton");
    EXPECT_EQ(Server().RequestCount("SetCaptain"), 1);
    EXPECT_EQ(Server().RequestCount("GetMyProfile"), asked + 1);
    EXPECT_FALSE(Shown("PromotionBar") || Shown("PromoteButton"));
}

using RosterInEdition = Testing::InEdition<RosterTest>;
IN_EVERY_EDITION(RosterInEdition);

TEST_P(RosterInEdition, ThePopupOffersJoiningOnlyForOtherTeamsAndLeavingAndKickingOnlyForTheOwn) {
    StartGame();
    ShowTeamPopup("team-2");
    EXPECT_FALSE(Shown("OtherTeam/JoinTeamButton") || Shown("PlayerRow/Button") || Shown("OtherTeam/PlayerRow/Online"));
    // Position without the join button, kept for working out the shift below.
    const double withoutButton = Get("OtherTeam/JoinableTeamPlayers")->x();
    Tap("OtherTeam/JoinableTeamName");
    // The second tap must not move the player count again: it ends up shifted once, by the
    // button's width divided by 1.5.
    Tap("OtherTeam/JoinableTeamName");
    EXPECT_EQ(Get("OtherTeam/JoinableTeamPlayers")->x(),
              withoutButton - Get("OtherTeam/JoinTeamButton")->width() / 1.5);
    Tap("OtherTeam/PlayerRow/Player");
    EXPECT_TRUE(Shown("ProfileSubScreen"));
    EXPECT_FALSE(Shown("OtherTeam"));

    ShowTeamPopup("team-1", false);
    Tap("OtherTeam/JoinableTeamName");
    EXPECT_FALSE(Shown("OtherTeam/JoinTeamButton"));
    EXPECT_TRUE(Shown("OtherTeam/PlayerRow/Online"));
    // Exactly one text with "Leave" in the whole popup, since only the player's own row offers it.
    EXPECT_THAT(Texts("OtherTeam").filter("Leave"), ElementsAre("Leave"));
    Screenshot("team-other-own");
    const qsizetype rows = All("OtherTeam/PlayerRow").size();
    TapAndSettle(*this, "OtherTeam/PlayerRow/Button/Icon");
    TapAndSettle(*this, "Question/Yes");
    // The popup drops the kicked player's row without being opened again.
    EXPECT_EQ(All("OtherTeam/PlayerRow").size(), rows - 1);
    EXPECT_EQ(Server().RequestCount("KickPlayer"), 1);
}

} // namespace
