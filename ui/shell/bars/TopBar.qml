import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups
import Pitchhaven.Shell

Rectangle {
    id: root

    readonly property Item energyIcon: energy.picture
    readonly property Item gemIcon: gems.picture
    readonly property real fillInset: 6

    objectName: "TopBar"
    width: parent.width
    height: Theme.topBarHeight
    color: Theme.bar

    component Amount: Headline {
        required property TopBarCounter counter

        x: counter.well.x + counter.textInset
        width: counter.width - x - Theme.smallGap
        height: counter.height
        fontSize: Theme.bodySize
        minimumScale: 0.5
    }

    TopBarPanel {}

    Rectangle {
        anchors.bottom: parent.bottom
        width: root.width
        height: Theme.rimWidth
        color: Theme.rim
    }

    Row {
        objectName: "Main"
        // The level star reaches out beyond its counter; this leaves its points clear of the window's edge.
        x: Theme.gap
        spacing: Theme.smallGap

        TopBarCounter {
            id: level

            objectName: "LevelBar"
            width: 212
            icon: "star"
            iconSize: 112

            HelperPopupOpener { popupToOpen: HelperPopupOpener.Level }

            Item {
                id: xpBar

                readonly property real span: xpBar.width - xpBar.height

                objectName: "xpBar"
                anchors.fill: level.well
                anchors.margins: root.fillInset

                BarAnimation {
                    barStart: xpStart
                    barMiddle: xpMiddle
                    barEnd: xpEnd
                    barValues: levelText
                    maxBarWidth: xpBar.span
                    speed: 600
                }

                Plate {
                    id: xpStart

                    width: xpBar.height
                    height: xpBar.height
                    radius: height / 2
                    lip: 0
                    tone: Theme.own
                }

                Plate {
                    id: xpEnd

                    x: xpBar.width - width
                    width: xpBar.height
                    height: xpBar.height
                    radius: height / 2
                    lip: 0
                    tone: Theme.own
                }

                Plate {
                    id: xpMiddle

                    x: xpBar.height / 2
                    height: xpBar.height
                    radius: Theme.panelLip
                    lip: 0
                    tone: Theme.own
                }
            }

            Amount {
                objectName: "xpShare"
                counter: level
                text: Math.floor(100 * xpMiddle.width / xpBar.span + 0.01) + "%"
            }

            Headline {
                id: levelText

                objectName: "Level"
                x: (Theme.iconSize - width) / 2
                y: Theme.rimWidth
                z: 2
                width: 64
                height: level.height
                fontSize: Theme.bodySize
                minimumScale: 0.5
            }
        }

        TopBarCounter {
            id: energy

            objectName: "EnergyBar"
            width: 264
            icon: "energy"
            iconName: "energyIcon"

            HelperPopupOpener { popupToOpen: HelperPopupOpener.Energy }

            GameProgressBar {
                id: energyBar

                objectName: "nrgBar"
                anchors.fill: energy.well
                inset: root.fillInset
                color: Theme.clear
                tone: Theme.confirm

                BarAnimation {
                    barMiddle: energyBar.fill
                    barValues: energyText
                    speed: 600
                }
            }

            Amount {
                id: energyText

                objectName: "energyCount"
                counter: energy
            }
        }

        TopBarCounter {
            id: gems

            objectName: "Gems"
            width: 236
            icon: "gem"
            iconName: "gemIcon"
            dip: 0

            Amount {
                objectName: "gemCount"
                counter: gems
            }
        }

        TopBarCounter {
            id: gloves

            objectName: "Gloves"
            width: 184
            icon: "glove"
            iconName: "glovesIcon"
            dip: 0

            DevScreenTrigger {}

            Amount {
                objectName: "gloveCount"
                counter: gloves
            }
        }
    }

    IconButton {
        objectName: "SettingsButton"
        anchors.verticalCenter: parent.verticalCenter
        x: root.width - width - Theme.gap + Theme.panelLip
        width: 92
        height: 96
        tone: Theme.neutral
        icon: "settings"

        SettingsButton {}
    }
}
