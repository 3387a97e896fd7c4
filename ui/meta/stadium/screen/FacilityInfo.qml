import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Stadium

// What a facility does, with its bonus now and at the next level.
Panel {
    id: root

    component Bonus: Well {
        id: bonus

        property alias valueColor: value.color

        width: (bonus.parent.width - 3 * Theme.gap) / 2
        height: 84
        radius: Theme.smallRadius

        PassiveBody {
            objectName: "BonusName"
            x: Terms.rightToLeft ? bonus.width - width - Theme.gap : Theme.gap
            horizontalAlignment: Terms.rightToLeft ? Qt.AlignRight : Qt.AlignLeft
            width: 290
            height: bonus.height
            fontSize: Theme.captionSize
        }
        Title {
            id: value

            objectName: "BonusValue"
            x: Terms.rightToLeft ? Theme.gap : bonus.width - width - Theme.gap
            width: 128
            height: bonus.height
            horizontalAlignment: Terms.rightToLeft ? Qt.AlignLeft : Qt.AlignRight
        }
    }

    tone: Theme.ownPanel

    PassiveBody {
        objectName: "Name"
        x: Theme.margin
        y: 20
        width: 840
        height: 60
        fontSize: Theme.titleSize
        color: Theme.gold
    }
    PassiveBody { objectName: "Text"; x: Theme.margin; y: 84; width: 860; height: 116; wrap: true }
    Bonus { objectName: "CurrentBonus"; x: Theme.gap; y: 208; valueColor: Theme.gold }
    Bonus { objectName: "NextBonus"; x: root.width - width - Theme.gap; y: 208; valueColor: Theme.positive }

    IconButton {
        objectName: "HideInfo"
        x: root.width - width - Theme.gap
        y: 20
        width: 80
        height: 84
        round: true
        icon: "close"
        tone: Theme.danger
    }
}
