import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

// The slot into which a news banner rises. It shows nothing until the banner's AnimatingText is started.
Item {
    implicitHeight: 76
    clip: banner.visible

    Picture {
        id: banner

        objectName: "LiveTextStrip"
        visible: false
        source: "news-banner.svg"
        aspect: Picture.Stretch
        radius: Theme.smallRadius

        RectTransform {
            anchorMin: Qt.point(0, 0)
            anchorMax: Qt.point(1, 1)
            sizeDelta: Qt.point(0, 0)
        }

        Plate {
            objectName: "LightUp"
            anchors.fill: parent
            radius: Theme.smallRadius
            lip: 0
        }

        Item {
            objectName: "SubObject"
            anchors.fill: parent
            anchors.leftMargin: Theme.smallGap
            anchors.rightMargin: Theme.smallGap
            clip: true

            AnimatingText {
                separatingSymbol: "•"
                textPrefab: Component { NewsStrip {} }
            }
        }

        Picture {
            objectName: "LiveText"
            width: height * 2.1
            height: parent.height
            source: "news-badge.svg"
            aspect: Picture.Stretch

            Headline {
                objectName: "Text"
                x: Theme.smallGap
                width: parent.width - Theme.largeGap
                height: parent.height
                fontSize: Theme.bodySize
                uppercase: true

                LocalizedText { key: "misc.live" }
            }
        }
    }
}
