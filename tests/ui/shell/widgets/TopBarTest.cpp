/*
 * Writes values straight into the cached profile and the local counters, lets the game run on, and
 * checks that the top bar's progress bars and texts follow, even for values that make no sense.
 */
#include "tests/support/GameTest.h"
#include "ui/shell/effects/BarAnimation.h"

namespace {

using TopBarTest = Testing::GameTest;

TEST_F(TopBarTest, FollowsTheCachedProfileWhateverItHolds) {
    const struct {
        const char *last, *current, *next;
        int energy, cap;
        // Shares are percentages: 75 between 50 and 150 gives 25. The second row's experience
        // exceeds 64 bits, and its energy of 500 out of 50 stops at 100. An empty span, a cap of
        // 0, a text that is no number and negative energy give 0.
        double xpShare, energyShare;
    } cases[] = {
        {"50", "75", "150", 40, 50, 25, 80},
        {"100000000000000000000000", "150000000000000000000000", "200000000000000000000000", 500, 50, 50, 100},
        {"50", "50", "50", 40, 0, 0, 0},
        {"50", "many", "150", -5, 50, 0, 0},
    };
    StartGame();
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.current);
        const auto profile = State().GetUserProfile();
        profile->set_lastlevelexp(shown.last);
        profile->set_currentexp(shown.current);
        profile->set_nextlevelexp(shown.next);
        profile->set_energy(shown.energy);
        profile->set_maxenergycap(shown.cap);
        Wait(3);
        EXPECT_EQ(Get<UI::BarAnimation>("xpBar")->ActualProgress(), shown.xpShare);
        EXPECT_EQ(Get<UI::BarAnimation>("nrgBar")->ActualProgress(), shown.energyShare);
        EXPECT_EQ(Text("energyCount"), QString("%1/%2").arg(shown.energy).arg(shown.cap));
    }

    State().ModifyLocalLevel(7);
    State().ModifyLocalGloves(2);
    State().ModifyLocalGems(31);
    Step();
    EXPECT_EQ(Text("LevelBar/Level"), "7");
    EXPECT_EQ(Text("gloveCount"), "2/3");
    EXPECT_EQ(Text("gemCount"), "31");
}

} // namespace
