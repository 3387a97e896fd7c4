import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Popups
import Pitchhaven.Shell

// A short notice over the screens, which takes no input.
Plate {
    id: root

    property alias icon: icon.name
    property alias text: label.text

    width: Math.min(Theme.popupWidth, label.x + label.implicitWidth + Theme.largeGap)
    height: 160
    radius: root.height / 2
    tone: Theme.ownPanel

    CustomPopup { withoutBackground: true }
    RectTransform {}
    SetAlphaAndFlowAnim { animTime: 0.6; animFPS: 60; startAlpha: 1; finalAlpha: 0; yAddition: -160; additionOnly: true }
    PopIn { item: root }

    Icon {
        id: icon

        x: Theme.margin
        y: (root.height - root.lip - height) / 2
    }

    Title {
        id: label

        objectName: "Text"
        x: icon.x + icon.width + Theme.gap
        width: root.width - label.x - Theme.margin
        height: root.height - root.lip
    }
}
