#include "engine/audio/AudioSource.h"
#include "engine/geometry/RectTransform.h"
#include "tests/support/GameTest.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/match/floorlist/MatchInningTab.h"
#include "ui/match/hub/MatchButton.h"
#include "ui/meta/league/CompetitionTab.h"
#include "ui/meta/team/chat/Chat.h"
#include "ui/shell/navigation/BarButton.h"
#include "ui/shell/navigation/ScreenSwitcher.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class NavigationTest : public Testing::GameTest {
protected:
    NavigationTest() { log.Allow("CurrentViewedInning"); }

    /// Every page that the player can see; exactly one, as a rule.
    static QString Page() {
        QStringList names;
        for (const auto* page : Engine::FindAllOfType<UI::SubScreen>()) {
            if (Engine::IsShown(page->Item()))
                names.append(page->Name());
        }
        return names.join('+');
    }

    QString SelectedBarButton() const {
        QStringList names;
        for (const auto* button : Engine::FindAllInChildren<UI::BarButton>(Get("BottomBar"))) {
            if (button->IsSelected())
                names.append(button->Name());
        }
        return names.join('+');
    }

    /// Asks for the live match as its tile does.
    void OpenMatch() {
        Server().WithWorld([](Standin::World& world) { State().MatchSelected(Engine::ToQt(world.MyMatch().id)); });
        UI::Match::MatchButton::OnMatchClicked.Raise(Get<UI::SubScreen>("MatchSubScreen"));
        Step(5);
    }
};

class ShellTourTest : public NavigationTest, public testing::WithParamInterface<Config::GameType> {
protected:
    ShellTourTest() { edition = GetParam(); }
};

TEST_P(ShellTourTest, LeadsThroughBarsTabsAndBackToTheQuitQuestion) {
    Launch();
    Step(3);
    Screenshot("shell-loading");
    EXPECT_THAT(Text("LoadingScreen/Version").toStdString(), testing::StartsWith("v1."));
    WaitForScene("Game");
    Wait(1);
    EXPECT_EQ(Page(), "MatchesSubScreen");
    Screenshot("shell-home");

    for (const auto& [button, page] : {std::pair{"ShopButton", "ShopSubScreen"},
                                       {"LeagueButton", "CompetitionsSubScreen"},
                                       {"ReferralsButton", "ReferralsSubScreen"},
                                       {"ProfileButton", "ProfileSubScreen"},
                                       {"HomeButton", "MatchesSubScreen"},
                                       {"TeamButton", "TeamSubScreen"}}) {
        Tap(QString("BottomBar/") + button);
        Wait(0.5);
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(SelectedBarButton(), button);
    }
    WaitGone("PopupLayer/TeamPlayersInfo");
    Wait(3);

    Tap("StadiumTab");
    Tap("ChatTab");
    Tap("ChatTab");
    Wait(0.5);
    Screenshot("shell-team");
    EXPECT_EQ(Page(), "ChatSubScreen");
    Key(Qt::Key_B);
    EXPECT_EQ(Page(), "StadiumSubScreen");
    Key(Qt::Key_B);
    EXPECT_EQ(Page(), "TeamSubScreen");
    Wait(3);

    Key(Qt::Key_B);
    WaitShown("PopupLayer/yes");
    Key(Qt::Key_B);
    WaitGone("PopupLayer/yes");
    Key(Qt::Key_B);
    Wait(0.5);
    Tap("PopupLayer/yes");
    EXPECT_TRUE(Engine::Runtime::Current().IsQuitting());
}
IN_EVERY_EDITION(ShellTourTest);

} // namespace
