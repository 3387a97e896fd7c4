pragma ComponentBehavior: Bound

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Onboarding
import Pitchhaven.Popups
import Pitchhaven.Scenes
import Pitchhaven.Shell
import Pitchhaven.Shop

Item {
    objectName: "GameScene"
    anchors.fill: parent

    AdManager {}

    Backdrop {}

    SafeAreaFrame {
        TopBar { id: topBar }

        BottomBar {
            switcher: switcher

            VideoBadge { x: 112; y: Theme.smallGap }
        }

        // Above the bars and unclipped, so that a page's rewards can fly to the top bar and its dialogs can dim both.
        Item {
            anchors.fill: parent
            anchors.topMargin: Theme.topBarHeight
            anchors.bottomMargin: Theme.bottomBarHeight

            // The first page is the home screen's: the others wait until the scene has been drawn.
            HomePages { id: home }
            Item { ScreenSlot { id: homeSlot; screen: home.screen } }
            LaterScreen { id: shop; content: Component { ShopPages {} } }
            LaterScreen { id: league; content: Component { LeaguePages { matchSubScreen: home.matchSubScreen } } }
            LaterScreen { id: referrals; content: Component { ReferralsPages {} } }
            LaterScreen { id: profile; content: Component { ProfilePages {} } }
            LaterScreen { id: team; content: Component { TeamPages {} } }
            LaterScreen { id: selectTeam; content: Component { SelectTeamPages {} } }
            LaterScreen { id: developer; content: Component { DeveloperPages {} } }
        }
    }

    LowEnergyView {}

    MatchOnboardingView {}

    LoadingOverlay {
        id: overlay

        objectName: "RealLoadingScreen"
    }

    PopupLayer {}

    ShopEffectView {
        energyCounter: topBar.energyIcon
        gemCounter: topBar.gemIcon
    }

    // Last in the tree: it shows the first page once every other component has had its first frame.
    Item {
        ScreenSwitcher {
            id: switcher

            realLoadingScreen: overlay.view
            homeScreen: homeSlot
            shopScreen: shop.slot
            leagueScreen: league.slot
            referralsScreen: referrals.slot
            profileScreen: profile.slot
            teamScreen: team.slot
            selectTeamScreen: selectTeam.slot
            developerScreen: developer.slot
        }
    }
}
