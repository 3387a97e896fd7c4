import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization

Panel {
    id: root

    objectName: "InviteTab"
    height: 532
    tone: Theme.ownPanel

    Image { x: 30; y: -10; width: 380; height: 380; opacity: 0.5; source: Theme.art("glow") }
    Picture { x: Theme.gap; y: 28; width: 400; height: 320; source: "art/friends.svg" }

    Column {
        x: 448
        y: Theme.smallGap
        width: root.width - x - Theme.margin

        Headline {
            width: parent.width
            fontSize: Theme.buttonSize + 6
            text: Terms.t("game.referralsScreen.inviteTitle")
        }
        Headline { objectName: "Bonus"; width: parent.width; fontSize: Theme.displaySize; color: Theme.gold }
        Body {
            objectName: "Condition"
            width: parent.width
            height: 100
            horizontalAlignment: Qt.AlignHCenter
            wrap: true
        }
    }

    TapArea {
        id: field

        objectName: "CodeField"
        x: Theme.gap
        y: 336
        width: root.width - 2 * x
        height: 164

        Panel { anchors.fill: parent; tone: Theme.paper; radius: Theme.radius - Theme.panelLip }
        // Stays readable above the shade that covers a guest's field.
        Caption {
            x: Theme.margin
            y: Theme.smallGap
            z: 1
            width: 560
            color: shade.visible ? Theme.muted : Theme.own.lip
            text: Terms.t("game.referralsScreen.yourCode")
        }
        Body {
            objectName: "Code"
            x: Theme.margin
            y: 54
            width: 560
            height: 92
            fontSize: Theme.headlineSize
            weight: Font.Bold
            color: Theme.ink
        }

        Plate {
            x: field.width - width - 20
            y: 18
            width: 330
            height: Theme.touchSize

            Icon { x: Theme.gap; y: 20; size: 68; name: "copy" }
            Headline {
                x: 100
                width: 210
                height: 108
                fontSize: Theme.titleSize
                text: Terms.t("game.referralsScreen.copy")
            }
        }

        Well {
            id: shade

            objectName: "Shader"
            anchors.fill: parent
            radius: Theme.radius - Theme.panelLip
            color: Theme.faded(Theme.panel.bottom, 0.92)

            Icon { anchors.centerIn: parent; name: "lock" }
        }
    }
}
