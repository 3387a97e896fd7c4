import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

Item {
    id: root

    objectName: "RewardedVideo"

    VideoPlaceholder {}

    InputBlocker {
        id: video

        objectName: "Video"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.skyBottom }
                GradientStop { position: 0.45; color: Theme.skyTop }
                GradientStop { position: 1; color: Theme.ink }
            }
        }

        Rays {
            anchors.centerIn: screen
            width: 1.6 * video.width
            opacity: 0.35
        }

        Tag {
            x: Theme.largeGap
            anchors.verticalCenter: closeButton.verticalCenter
            height: 80
            fontSize: Theme.bodySize
            tone: Theme.premium
            text: Terms.t("system.video.title")
        }

        CloseButton {
            id: closeButton

            x: video.width - closeButton.width - Theme.largeGap
            y: Theme.largeGap
        }

        Picture {
            anchors.horizontalCenter: video.horizontalCenter
            anchors.bottom: screen.top
            anchors.bottomMargin: Theme.margin
            width: 750
            height: 300
            source: Theme.art("logo")
        }

        Panel {
            id: screen

            anchors.centerIn: video
            width: video.width - 2 * Theme.largeGap
            height: 610
            radius: Theme.largeRadius

            Picture {
                id: field

                anchors.fill: screen
                anchors.margins: Theme.smallGap
                anchors.bottomMargin: Theme.smallGap + screen.lip
                radius: screen.radius - Theme.smallGap
                aspect: Picture.Crop
                source: Theme.art("field")
            }

            Item {
                id: rally

                // The ball crosses the field as this runs from 0 to 1.
                property real crossing
                readonly property real hop: Math.abs(Math.sin(rally.crossing * 3 * Math.PI))

                x: field.width * (0.18 + 0.66 * rally.crossing)
                y: field.height * 0.78

                SequentialAnimation on crossing {
                    running: video.visible
                    loops: Animation.Infinite

                    NumberAnimation { from: 0; to: 1; duration: 3 * Theme.slow }
                    NumberAnimation { to: 0; duration: 3 * Theme.slow }
                }

                RoundedRectangle {
                    anchors.centerIn: rally
                    width: ball.width
                    height: Theme.margin
                    radius: Theme.margin / 2
                    scale: 1 - rally.hop / 2
                    color: Theme.shade
                }

                Picture {
                    id: ball

                    x: -ball.width / 2
                    y: -ball.height - rally.hop * field.height / 3
                    width: Theme.touchSize
                    height: Theme.touchSize
                    rotation: 720 * rally.crossing
                    source: Theme.art("ball")
                }
            }
        }

        Column {
            id: footer

            anchors.top: screen.bottom
            anchors.topMargin: 2 * Theme.margin
            anchors.horizontalCenter: video.horizontalCenter
            width: Theme.popupWidth - Theme.largeGap
            spacing: Theme.largeGap

            Headline {
                objectName: "Status"
                width: footer.width
            }

            GameProgressBar {
                width: footer.width - Theme.largeGap

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.horizontalCenter: parent.right
                    name: "gift"
                    size: Theme.touchSize
                }
            }

            Body {
                width: footer.width
                horizontalAlignment: Qt.AlignHCenter
                wrap: true
                color: Theme.muted
                text: Terms.t("system.video.notice")
            }
        }
    }
}
