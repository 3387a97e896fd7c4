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

            HomePages { id: home }
            ShopPages { id: shop }
            LeaguePages { id: league; matchSubScreen: home.matchSubScreen }
            ReferralsPages { id: referrals }
            ProfilePages { id: profile }
            TeamPages { id: team }
            SelectTeamPages { id: selectTeam }
            DeveloperPages { id: developer }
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
            homeScreen: home.screen
            shopScreen: shop.screen
            leagueScreen: league.screen
            referralsScreen: referrals.screen
            profileScreen: profile.screen
            teamScreen: team.screen
            selectTeamScreen: selectTeam.screen
            developerScreen: developer.screen
        }
    }
}
