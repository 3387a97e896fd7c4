import QtQuick
import Pitchhaven.Floor
import Pitchhaven.Kit
import Pitchhaven.Shell
import Pitchhaven.Tutorial

// Everything that the tutorial shows, made only when it is due.
Item {
    id: root

    property alias loadingScreen: ftue.loadingScreen

    anchors.fill: parent

    Ftue {
        id: ftue

        consentView: Component {
            Item {
                anchors.fill: parent

                TitleArt {
                    objectName: "Bg"
                    visible: false
                }

                ConsentPanel {
                    objectName: "Gdpr"
                    visible: false
                }
            }
        }

        barsView: Component {
            SafeAreaFrame {
                objectName: "Bars"
                visible: false
                enabled: false

                TopBar {}
                BottomBar {}
            }
        }

        matchView: Component {
            Item {
                id: match

                required property Item frame

                objectName: "FakeMatch"
                anchors.fill: match.frame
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
            }
        }

        hintsView: Component {
            Item {
                anchors.fill: parent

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
    }
}
