import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Profile
import Pitchhaven.Shell

// Who the player is: jersey, name, country, level and team.
Panel {
    id: root

    height: 476
    radius: Theme.largeRadius
    tone: Theme.popup

    JerseyView {
        x: Theme.smallGap
        y: Theme.gap
        width: 420
    }

    Item {
        id: details

        x: 456
        y: Theme.margin
        width: root.width - x - Theme.gap

        Headline {
            objectName: "UserName"
            width: details.width
            height: 96
            minimumScale: 0.5
            horizontalAlignment: Qt.AlignLeft
        }

        Row {
            y: 104
            spacing: Theme.smallGap

            RoundedRectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.iconSize
                height: width
                radius: Theme.smallGap + Theme.rimWidth

                Picture {
                    objectName: "CountryFlag"
                    anchors.fill: parent
                    anchors.margins: Theme.rimWidth + 1
                    aspect: Picture.Crop
                    radius: Theme.smallGap
                }
            }

            Icon {
                name: "star"
                size: 96
            }

            Title {
                width: Math.min(implicitWidth, 170)
                height: 96
                text: Terms.t("misc.level")
            }

            Headline {
                objectName: "Level"
                width: Math.min(implicitWidth, 120)
                height: 96
                color: Theme.gold
                minimumScale: 0.3
            }
        }

        Well {
            id: team

            objectName: "TeamInfoHolder"
            y: 220
            width: details.width
            height: 192
            radius: Theme.radius
            visible: false

            FlagView {
                x: Theme.gap - Theme.panelLip
                y: Theme.smallGap
                size: 80
            }

            Title {
                objectName: "TeamName"
                x: 112
                y: Theme.smallGap
                width: team.width - x - Theme.smallGap
                height: 80
            }

            Row {
                x: Theme.gap - Theme.panelLip
                y: 104
                spacing: Theme.gap

                CounterPill { width: 270; height: 72; icon: "team"; labelName: "TeamMemberCount" }
                CounterPill { width: 220; height: 72; icon: "stadium"; labelName: "StadiumLevel" }
            }
        }
    }
}
