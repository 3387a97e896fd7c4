import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

Item {
    id: root

    objectName: "TestPurchase"

    TestPurchaseSheet {}

    Dim {
        id: sheet

        objectName: "Sheet"
        visible: false

        Panel {
            id: card

            width: sheet.width
            height: rows.y + rows.height + 2 * Theme.largeGap + card.radius
            // The lower corners stay below the window's edge.
            anchors.bottom: sheet.bottom
            anchors.bottomMargin: -card.radius
            radius: Theme.largeRadius
            tone: Theme.popup

            transform: Translate {
                NumberAnimation on y {
                    running: sheet.visible
                    from: Theme.touchSize
                    to: 0
                    duration: Theme.normal
                    easing.type: Easing.OutCubic
                }
            }

            Ribbon {
                anchors.horizontalCenter: card.horizontalCenter
                anchors.verticalCenter: card.top
                width: 720
                tone: Theme.premium
                text: Terms.t("system.store.title")
            }

            Column {
                id: rows

                x: Theme.largeGap
                y: Theme.touchSize
                width: card.width - 2 * x
                spacing: Theme.margin

                Well {
                    width: rows.width
                    height: 280

                    Rays {
                        anchors.centerIn: picture
                        width: 270
                    }

                    Picture {
                        id: picture

                        objectName: "Picture"
                        x: Theme.largeGap
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.largeIconSize
                        height: Theme.largeIconSize
                    }

                    Column {
                        id: details

                        anchors.left: picture.right
                        anchors.right: parent.right
                        anchors.margins: Theme.largeGap
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.smallGap

                        Title {
                            objectName: "Name"
                            width: details.width
                            fontSize: Theme.buttonSize
                        }

                        Body {
                            objectName: "ProductTitle"
                            width: details.width
                        }

                        Headline {
                            objectName: "Price"
                            width: details.width
                            horizontalAlignment: Qt.AlignLeft
                            color: Theme.gold
                        }
                    }
                }

                Body {
                    objectName: "Notice"
                    width: rows.width
                    horizontalAlignment: Qt.AlignHCenter
                    wrap: true
                    text: Terms.t("system.store.notice")
                }

                Row {
                    id: buttons

                    readonly property real buttonWidth: (rows.width - buttons.spacing) / 2

                    spacing: Theme.margin

                    GameButton {
                        objectName: "CancelButton"
                        width: buttons.buttonWidth
                        tone: Theme.neutral
                        text: Terms.t("misc.cancel")
                    }

                    GameButton {
                        objectName: "BuyButton"
                        width: buttons.buttonWidth
                        tone: Theme.confirm
                        text: Terms.t("misc.buy")
                    }
                }
            }
        }
    }
}
