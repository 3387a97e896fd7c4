import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Stadium

Panel {
    id: root

    component Figure: Item {
        id: figure

        property alias icon: pill.icon
        property string key

        width: 330
        height: 116

        Caption { x: 80; width: figure.width - x; height: 40; text: Terms.t(figure.key); color: Theme.text }
        CounterPill { id: pill; y: 38; width: figure.width; height: 78; labelName: "Value" }
    }

    component Stat: Well {
        id: stat

        property alias icon: icon.name
        property alias facility: line.facilityType

        objectName: stat.facility + "Stat"
        width: 478
        height: 72
        radius: Theme.smallRadius

        StadiumStat { id: line }
        Icon { id: icon; x: Theme.smallGap; y: 8; size: Theme.smallIconSize }
        PassiveBody { objectName: "BonusName"; x: 80; width: 270; height: stat.height; fontSize: Theme.captionSize }
        Title {
            objectName: "BonusValue"
            x: 354
            width: 108
            height: stat.height
            fontSize: Theme.bodySize
            color: Theme.gold
            horizontalAlignment: Qt.AlignRight
        }
    }

    objectName: "Summary"
    height: stats.y + stats.height + Theme.margin
    tone: Theme.ownPanel

    Image { x: 0; y: -20; width: 270; height: 270; opacity: 0.5; source: Theme.art("glow") }
    // The edition's own ground lies in the bowl: grass, a diamond or ice.
    Picture {
        objectName: "Picture"
        x: Theme.margin
        y: Theme.smallGap
        width: 208
        height: 208
        source: "../art/" + Theme.edition + "/Stadium.svg"
    }

    Headline {
        objectName: "Name"
        x: 280
        y: 18
        width: root.width - x - Theme.margin
        height: 72
        fontSize: Theme.buttonSize
        horizontalAlignment: Qt.AlignLeft
    }

    Figure { objectName: "Level"; x: 280; y: 92; icon: "star"; key: "misc.level" }
    Figure {
        objectName: "Capacity"
        x: 650
        y: 92
        icon: "community"
        key: "game.teamScreen.stadium.capacity"

        StadiumCapacity {}
    }

    Grid {
        id: stats

        x: Theme.gap
        y: 230
        columns: 2
        spacing: Theme.smallGap

        Stat { facility: "Playground"; icon: Theme.powerSymbol }
        Stat { facility: "Transport"; icon: "power" }
        Stat { facility: "TrainingGround"; icon: "xp" }
        Stat { facility: "Marketing"; icon: "energy" }
    }
}
