import QtQuick
import Pitchhaven.Floor
import Pitchhaven.Kit
import Pitchhaven.Shell
import Pitchhaven.Tutorial

// Everything that the tutorial shows. Nothing of it is visible before the tutorial is due.
Item {
    id: root

    property alias loadingScreen: ftue.loadingScreen

    anchors.fill: parent

    Ftue {
        id: ftue

        bg: bg
        gdpr: consent
        bars: bars
        fakeMatch: fakeMatch
    }

    TitleArt {
        id: bg

        objectName: "Bg"
        visible: false
    }

    ConsentPanel {
        id: consent

        objectName: "Gdpr"
        visible: false
    }

    SafeAreaFrame {
        id: bars

        objectName: "Bars"
        visible: false
        enabled: false

        TopBar {}
        BottomBar {}
    }

    Item {
        id: fakeMatch

        objectName: "FakeMatch"
        anchors.fill: bars
        anchors.topMargin: Theme.topBarHeight
        anchors.bottomMargin: Theme.bottomBarHeight
        visible: false

        SubScreen {}

        // Of the real controls, only the shot's zones take taps.
        FloorView {
            id: floor

            anchors.fill: parent
            enabled: floor.shooting
        }

        StepHints { objectName: "HelperItems" }

        ShotHints {
            objectName: "FinalShotHelpers"
            askKey: "entry.hints.shot.ask"
            doneKey: "entry.hints.shot.scored"
        }

        ShotHints {
            objectName: "LostShotHelpers"
            askKey: "entry.hints.shot.askAgain"
            doneKey: "entry.hints.shot.caught"
        }

        WelcomePanel { objectName: "WelcomeScreen" }

        EndPanel {
            objectName: "FtueOver"
            visible: false
        }
    }
}
