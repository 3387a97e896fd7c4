import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shop

ShopCard {
    id: root

    property alias adType: watchAd.adType

    tone: Theme.accentPanel
    picture: Qt.resolvedUrl(watchAd.adType === WatchAd.Currency ? "../art/gems-video.svg" : "../art/energy-video.svg")

    Picture {
        id: button

        objectName: "Button"
        x: root.inset
        y: root.height - height - root.inset - Theme.panelLip
        width: root.width - 2 * x
        height: 108
        aspect: Picture.Stretch
        source: "../art/video-button-active.svg"

        NoAdAnim { sprCircle: Theme.icon("spinner") }

        WatchAd {
            id: watchAd

            sprButtonDisabled: Qt.resolvedUrl("../art/video-button-disabled.svg")
            sprKnobDisabled: Qt.resolvedUrl("../art/knob-disabled.svg")
        }

        Picture {
            objectName: "Image"
            x: Theme.margin
            y: 17
            width: 64
            height: 64
            source: Theme.icon("play")
        }

        Headline {
            objectName: "Text"
            x: 100
            width: button.width - x - 60
            height: 98
            fontSize: Theme.titleSize

            LocalizedText { key: "game.shop.watch" }
        }
    }

    Headline {
        objectName: "Time"
        anchors.fill: button
        anchors.bottomMargin: 10
        fontSize: Theme.titleSize
        visible: false
    }

    Picture {
        objectName: "Counter"
        x: button.x + button.width - width + Theme.panelLip
        y: button.y - height / 2
        width: 76
        height: 76
        source: "../art/knob-active.svg"

        Headline {
            objectName: "Text"
            anchors.fill: parent
            fontSize: Theme.bodySize
        }
    }
}
