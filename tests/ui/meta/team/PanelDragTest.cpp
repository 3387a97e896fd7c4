/*
 * Checks that dragging anywhere on the team panel scrolls the roster by the length of the drag and
 * that it then stays put. The fixture feeds in a roster longer than its view, and each drag starts
 * from where the last one ended, so the three have to run in this order.
 */
#include "engine/widgets/ScrollView.h"
#include "tests/ui/meta/team/TeamTest.h"

namespace {

using namespace Testing::TeamSteps;

class PanelDragTest : public Testing::TeamTest {
protected:
    void ShowLongRoster(int players) {
        // Starts from the player's present team, so everything but the players stays as it was.
        Proto::Team::GetTeamResponse team = *State().GetPlayerTeam();
        team.clear_players();
        for (int player = 0; player < players; ++player) {
            auto& added = *team.add_players();
            added.set_userid(fmt::format("user-{0}", player));
            added.set_username(fmt::format("p{0:02}", player));
        }
        Server().Script("GetTeam", team);
        State().UpdatePlayerTeamAsync();
        Step(4);
        OpenTeamScreen(*this);
    }

    double Scrolled() const { return Get<Engine::ScrollView>("Roster")->Offset().y(); }
    /// How far the roster can be scrolled within its rows.
    double Room() const {
        const QQuickItem* viewport = Get<Engine::ScrollView>("Roster")->Viewport();
        return viewport->property("contentHeight").toDouble() - viewport->height();
    }
};

TEST_F(PanelDragTest, ADragOnThePanelMovesTheRosterByItsLengthAndLeavesItWhereItEnds) {
    StartGame();
    ShowLongRoster(24);
    // Without enough room the first drag could end past the last row and the 200 below would prove
    // nothing.
    ASSERT_GT(Room(), 300);

    Drag("TeamPanel", {0, -200});
    Wait(1);
    EXPECT_NEAR(Scrolled(), 200, 20) << "the roster goes on moving by itself";

    // 200 less 500 gives -300, which is above the first row, and the roster must stay there. The
    // drag back by 300 then ends at 0.
    Drag("TeamPanel", {0, 500});
    Wait(1);
    EXPECT_NEAR(Scrolled(), -300, 20) << "the roster was brought back within its rows";
    Screenshot("team-panel-dragged");

    Drag("TeamPanel", {0, -300});
    Wait(1);
    EXPECT_NEAR(Scrolled(), 0, 20);
}

} // namespace
