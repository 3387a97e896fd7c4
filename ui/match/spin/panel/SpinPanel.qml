import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell
import Pitchhaven.Spin

// The result row, the cards and the bet controls.
BoardPanel {
    id: root

    property SubScreen giftSubScreen
    property alias resultPanelData: resultPanel.data
    readonly property real resultHeight: resultPanel.height
    // The floor screen takes the controls away while the player cannot spin.
    readonly property bool open: (controls.item as Item)?.visible ?? false

    function celebrateResult() {
        result.pop();
    }

    objectName: "SpinningUI"
    width: 1048
    height: 640
    radius: Theme.largeRadius

    Item {
        id: resultPanel

        objectName: "ResultPanel"
        width: root.width
        height: 110

        ResultTable {
            id: result

            anchors.centerIn: parent
            spinning: cards.revealing
        }
    }

    Well {
        visible: !root.open
        x: Theme.largeGap
        y: 470
        width: root.width - 2 * x
        height: Theme.buttonHeight

        Icon {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            name: "whistle"
        }

        Body {
            x: Theme.iconSize + Theme.largeGap
            width: parent.width - 2 * x
            height: parent.height
            horizontalAlignment: Qt.AlignHCenter
            color: Theme.muted

            LocalizedText { key: "game.homeScreen.inningSubScreen.spinningClosed" }
        }
    }

    Cards {
        id: cards

        x: (root.width - width) / 2
        y: resultPanel.height
        // The triple that leads to a minigame stays lit, but asks for no spin.
        z: dim.visible ? 1 : 0
        enabled: !dim.visible
    }

    Loader {
        id: controls

        anchors.fill: parent
        source: Theme.edition === "drovaline" ? "../bets/IcyBetControls.qml" : "../bets/PlainBetControls.qml"
    }

    Binding {
        target: controls.item
        property: "giftSubScreen"
        value: root.giftSubScreen
    }

    Ribbon {
        objectName: "LiveSpinFreeRibbon"
        visible: false
        x: (root.width - width) / 2
        y: root.height - height / 2 - Theme.rimWidth
        width: 760
        height: 52
        opacity: root.open ? 1 : 0
        tone: Theme.premium
        fontSize: Theme.captionSize
    }

    Dim {
        id: dim

        objectName: "Dim"
        visible: false
        // Over the whole window, however high it is.
        anchors.margins: -4000
        opacity: dim.visible ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }
    }
}
