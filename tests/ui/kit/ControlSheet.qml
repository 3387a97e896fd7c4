import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Rectangle {
    id: root

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.skyTop }
        GradientStop { position: 1; color: Theme.skyBottom }
    }

    Flow {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        CounterPill { icon: "energy"; text: "240"; width: 236 }
        CounterPill { icon: "gem"; text: "1,250"; width: 236 }
        CounterPill { icon: "glove"; text: "12,345,678"; width: 236 }
        Tag { text: "LIVE" }
        Spinner { size: Theme.iconSize }

        GameButton { text: "PLAY"; width: 322 }
        GameButton { text: "CLAIM"; tone: Theme.confirm; width: 322 }
        GameButton { text: "x 5"; icon: "energy"; iconAfter: true; tone: Theme.own; width: 322 }
        GameButton { text: "Mannschaft verlassen"; tone: Theme.danger; width: 322 }
        GameButton { text: "250"; icon: "gem"; interactable: false; width: 230 }
        IconButton { icon: "gift"; tone: Theme.premium; Badge { text: "3" } }
        IconButton { icon: "back"; tone: Theme.accent; held: true }

        GameTabBar {
            GameTab { text: "Table"; selected: true }
            GameTab { text: "Matches" }
            GameTab { text: "Statistics" }
        }

        GameField { width: 496; icon: "search"; placeholder: "Team name" }
        GameField { width: 496; text: "Rio Comets 😀" }
        GameDropdown { objectName: "Dropdown"; width: 496 }
        GameSlider { width: 496; value: 0.4 }
        GameProgressBar { width: 316; height: 64; value: 0.62; text: "62%"; tone: Theme.own }
        GameProgressBar { width: 292; height: 40; value: 0.3; fillOrigin: Picture.FromRight }
        GameToggle { checked: true }
        GameToggle {}

        SectionHeader { text: "Daily tasks" }

        ListRow {
            highlighted: true
            Icon { x: Theme.gap; y: 20; name: "medal-1" }
            Title { x: 136; width: 520; height: parent.faceHeight; text: "A name that is far too long to be shown in one row" }
            Headline { x: 700; height: parent.faceHeight; fontSize: 50; text: "48.2k<sprite=\"TirnPowerIcon\" index=0>" }
        }

        Panel {
            width: 1016
            height: 250
            Body {
                anchors.fill: parent
                anchors.margins: Theme.gap
                wrap: true
                text: "Win <color=#FFD700>120<sprite=\"EnergyGiftN\"></color> and <b>5</b><sprite=\"gem\" color=#454545AA>"
                    + " by the <link=\"tos\"><u>terms of use</u></link>, <size=52>big</size> <nonsense>\n"
                    + "日本語のチーム 😀⚽❤️ Привет Ελλάδα हिन्दी Äöß\n"
                    + "<align=right>اربح 120<sprite=\"energy\"> طاقة و 5<sprite=\"gem\"> جواهر اليوم!</align>\n"
                    + "<align=center><color=orange>12D</color>\tafter a tab"
            }
        }

        Item {
            width: 1016
            height: 480

            PopupFrame {
                y: 50
                width: 640
                height: 420
                title: "LEVEL UP!"
                CloseButton {}
                Well {
                    x: 40; y: parent.contentTop; width: 560; height: 160
                    Row {
                        anchors.centerIn: parent
                        spacing: Theme.gap
                        Icon { name: "gem"; greyed: true }
                        Icon { name: "star"; fillAmount: 0.6; fillOrigin: Picture.Clockwise }
                        Icon { name: "energy"; fillAmount: 0.6; fillOrigin: Picture.FromBottom }
                        Icon { name: "stadium"; aspect: Picture.Crop; round: true }
                    }
                }
                Headline { x: 40; y: 266; fontSize: Theme.displaySize; text: "3 : 2" }
                Caption { x: 320; y: 330; text: "Tomorrow" }
            }

            ScrollList { x: 660; width: 356; height: 480; emptyText: "No gifts yet"; emptyIcon: "gift" }
        }
    }
}
