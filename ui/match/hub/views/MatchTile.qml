import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Hub
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

TapArea {
    id: root

    readonly property bool shown: Presence.shown
    readonly property bool calling: remote.actualState === MatchButtonRemote.Play
    readonly property bool live: remote.actualState === MatchButtonRemote.InProgress
    readonly property bool won: remote.actualState === MatchButtonRemote.Won
    readonly property bool lost: remote.actualState === MatchButtonRemote.Lose
    readonly property Tone competition: ({
        "league": Theme.confirmPanel,
        "world-cup": Theme.premiumPanel,
        "league-cup": Theme.goldPanel,
        "super-cup": Theme.dangerPanel
    })[remote.skin] ?? Theme.ownPanel
    readonly property real bandHeight: 56
    // The competition's name has moved up into the place of the hidden band.
    readonly property bool compact: !band.visible && remote.skin !== ""
    property real beat

    component Side: Picture {
        anchors.bottom: parent.bottom
        width: 320
        height: 270

        FlagView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 26
            size: 156
        }

        Headline {
            objectName: "Text"
            x: Theme.smallGap
            y: 194
            width: parent.width - 2 * x
            height: 56
            fontSize: 42
        }
    }

    component Pattern: Picture {
        width: 400
        height: parent.height
        aspect: Picture.Stretch
        radius: Theme.radius
    }

    component Light: Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 640
        height: 280
        aspect: Picture.Stretch
        source: Theme.art("glow")
        visible: false
    }

    objectName: "MatchTile"
    width: root.parent?.width ?? 0
    height: root.compact ? 296 : 348

    MatchButton {}

    MatchButtonRemote {
        id: remote

        sprites: Qt.resolvedUrl("../art/")
        winLight: winLight
        looseLight: looseLight
        neutralLight: neutralLight
    }

    SequentialAnimation on beat {
        running: root.shown && (root.live || root.calling)
        loops: Animation.Infinite

        NumberAnimation { to: 1; duration: Theme.slow / 2; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: Theme.slow; easing.type: Easing.InOutQuad }
    }

    Panel {
        id: card

        x: Theme.gap
        width: root.width - 2 * x
        height: root.height
        tone: root.live || root.calling ? root.competition : Theme.panel
        lipColor: Qt.tint(remote.tileColor, Theme.faded(card.tone.lip, 0.7))
    }

    Item {
        id: face

        x: card.x
        width: card.width
        height: card.height - card.lip
        opacity: remote.actualState === MatchButtonRemote.GreyedOut ? 0.55 : 1

        Pattern { objectName: "Pattern L" }

        Pattern {
            objectName: "Pattern R"
            anchors.right: parent.right
            rotation: 180
        }

        Picture {
            objectName: "WorldCupStars"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 170
            aspect: Picture.Stretch
            radius: Theme.radius
            source: "../art/bottom-other.svg"
        }

        Light { id: winLight; color: Theme.positive }
        Light { id: looseLight; color: Theme.negative; opacity: 0.7 }
        Light { id: neutralLight; opacity: root.live ? 0.25 + 0.3 * root.beat : 0.14 }

        Side { objectName: "Team home"; x: Theme.smallGap }
        Side { objectName: "Enemy team"; x: face.width - width - Theme.smallGap }

        Item {
            id: band

            objectName: "Polygon"
            width: face.width
            height: root.bandHeight
            clip: true

            RectTransform { anchorMin: Qt.point(0.5, 1); anchorMax: Qt.point(0.5, 1); pivot: Qt.point(0.5, 1) }

            RoundedRectangle {
                width: parent.width
                height: parent.height + radius
                radius: Theme.radius
                color: Theme.well
            }

            Icon {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                size: 46
                name: remote.skin ? "trophy-" + remote.skin : "whistle"
            }

            Body {
                objectName: "label"
                x: 84
                width: parent.width - x - (ribbon.visible ? ribbon.width + Theme.margin : x)
                height: parent.height
                fontSize: Theme.captionSize
                weight: Font.Bold
            }
        }

        Picture {
            objectName: "TypePolygon"
            width: 360
            height: 54
            source: "../art/polygon-other.svg"

            RectTransform {
                anchorMin: Qt.point(0.5, 1)
                anchorMax: Qt.point(0.5, 1)
                pivot: Qt.point(0.5, 1)
                anchoredY: -root.bandHeight
            }

            Body {
                objectName: "Type"
                x: 40
                width: parent.width - 2 * x
                height: parent.height - 2
                horizontalAlignment: Qt.AlignHCenter
                fontSize: Theme.captionSize
                weight: Font.Bold
                uppercase: true

                LocalizedText { key: "misc.default" }
            }
        }

        Picture {
            id: stateLabel

            objectName: "StateLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: face.height - 214
            width: 340
            height: 128

            Plate {
                anchors.fill: parent
                anchors.margins: -2
                scale: 1 + 0.05 * root.beat
                visible: root.calling
            }

            Headline {
                objectName: "Text"
                x: Theme.gap
                width: parent.width - 2 * x
                height: parent.height - Theme.panelLip
                fontSize: root.calling ? Theme.headlineSize : 92
                uppercase: true
                scale: 1 + 0.05 * root.beat
            }

            Footnote {
                objectName: "DownText"
                fontSize: Theme.captionSize
                width: 370
            }

            Footnote {
                visible: root.won || root.lost
                color: root.won ? Theme.positive : Theme.negative
                uppercase: true
                text: !visible ? "" : root.won ? Terms.t("game.homeScreen.matchesSubScreen.tmpMatchButton.won")
                                               : Terms.t("game.homeScreen.matchesSubScreen.tmpMatchButton.lost")
            }

            Item {
                objectName: "Time"
                anchors.fill: parent

                Icon {
                    objectName: "timeIcon"
                    x: Theme.gap
                    y: 31
                    size: 60
                    name: "clock"
                }

                Headline {
                    objectName: "time"
                    x: 92
                    width: 226
                    height: 120
                    fontSize: 64
                }

                Plate {
                    objectName: "playIcon"
                    x: 18
                    y: 17
                    width: 88
                    height: 90
                    radius: 44
                    lip: 6
                    scale: 1 + 0.12 * root.beat

                    Icon { x: 22; y: 18; size: 48; name: "play" }
                }

                Item {
                    objectName: "liveImage"
                    x: 76
                    y: 5
                    width: 290
                    height: 110

                    LiveTextSpriteChange {
                        sprites: [
                            Qt.resolvedUrl("../art/live-short.svg"),
                            Qt.resolvedUrl("../art/live-medium.svg"),
                            Qt.resolvedUrl("../art/live-long.svg")
                        ]
                    }

                    Picture { objectName: "glow"; anchors.fill: parent }

                    Headline {
                        objectName: "label"
                        anchors.centerIn: parent
                        width: 170
                        fontSize: Theme.titleSize
                        uppercase: true
                    }
                }

                Footnote { objectName: "day"; color: root.live ? Theme.text : Theme.gold }
            }
        }

        Tag {
            id: ribbon

            objectName: "LiveMatchFree"
            anchors.right: parent.right
            anchors.rightMargin: Theme.smallGap
            y: -6
            width: Math.min(implicitWidth, 320)
            tone: Theme.premium
            labelName: "Title"
        }
    }

    component Footnote: Title {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 138
        width: 340
        height: 56
        horizontalAlignment: Qt.AlignHCenter
        fontSize: Theme.bodySize
    }
}
