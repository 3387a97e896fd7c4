import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Stadium

Panel {
    id: root

    readonly property real textX: 384
    readonly property real actionY: 168
    readonly property real actionX: root.width - 290 - Theme.gap
    readonly property real noteWidth: root.actionX - root.textX - Theme.smallGap - 4
    readonly property bool canBuild: status.ready && !status.isMaxLevel
    readonly property bool asksToBuild: root.canBuild && status.confirmConstruction
    readonly property bool asksToSpeedUp: status.construction && progress.asking

    objectName: "Facility"
    width: parent?.width ?? 0
    height: 324
    rimColor: status.construction ? Theme.gold : Theme.rim
    rimWidth: status.construction ? 5 : Theme.rimWidth

    StadiumFacility {
        id: card

        statusAnimator: status
        progressStatusAnimator: progress
        notAuthorizedKey: "game.teamScreen.stadium.notAuthorized"
        simultaneousConstructionForbiddenKey: "game.teamScreen.stadium.oneConstruction"
    }

    Animator {
        id: status

        property bool isMaxLevel
        property bool showInfo
        property bool inactive
        property bool ready
        property bool construction
        property bool costTooHigh
        property bool confirmConstruction

        signal reset

        onReset: info.opacity = 1

        SequentialAnimation {
            objectName: "HideInfo"

            NumberAnimation { target: info; property: "opacity"; to: 0; duration: Theme.quick }
            ScriptAction { script: card.hideInfoStatus() }
        }
    }

    Animator {
        id: progress

        property bool costTooHigh
        property bool asking

        signal reset
        signal speedUp
        signal confirmSpeedUp
        signal cancelSpeedUp

        onReset: progress.asking = false
        onSpeedUp: progress.asking = true
        onConfirmSpeedUp: progress.asking = false
        onCancelSpeedUp: progress.asking = false
    }

    Item {
        anchors.fill: parent
        enabled: !status.showInfo

        Panel {
            x: 14
            y: 14
            width: 348
            height: 288
            radius: Theme.radius - Theme.smallGap
            lip: 0
            tone: status.inactive ? Theme.disabled : Theme.own

            Image { anchors.fill: parent; opacity: 0.55; source: Theme.art("glow") }
            Picture { objectName: "Image"; anchors.fill: parent; anchors.margins: 2 }
            Picture {
                objectName: "UnderConstruction"
                anchors.fill: parent
                source: "../art/Site.svg"
                greyed: status.inactive
            }
            Picture { anchors.fill: parent; source: "../art/Crane.svg"; visible: status.construction }
        }

        Icon { id: star; x: 2; y: 0; size: 100; name: "star" }
        Headline { objectName: "Level"; x: star.x + 22; y: 8; width: 56; height: 92; fontSize: Theme.bodySize }

        PassiveBody {
            objectName: "Name"
            x: root.textX
            y: 22
            width: 510
            height: 64
            fontSize: Theme.buttonSize
            weight: Font.Bold
        }
        PassiveBody {
            id: bonusName

            objectName: "BonusName"
            x: Terms.rightToLeft ? bonusValue.x + bonusValue.width + Theme.smallGap : root.textX
            y: 92
            width: Math.min(implicitWidth, 400)
            height: 56
            color: Theme.muted
        }
        Title {
            id: bonusValue

            objectName: "BonusValue"
            x: Terms.rightToLeft ? root.textX : root.textX + bonusName.width + Theme.smallGap
            y: 92
            width: Math.min(implicitWidth, 150)
            height: 56
            color: Theme.gold
        }

        TapArea {
            objectName: "ShowInfo"
            x: root.width - width
            width: Theme.touchSize
            height: Theme.touchSize

            Icon { anchors.centerIn: parent; size: 80; name: "info" }
        }

        Item {
            y: root.actionY
            visible: root.canBuild && !root.asksToBuild

            Icon { x: root.textX; y: 34; size: Theme.smallIconSize; name: "clock" }
            Caption { objectName: "BuildTime"; x: root.textX + 68; width: root.noteWidth - 68; height: 124; wrap: true }
            PriceButton {
                objectName: "StartConstruction"
                x: root.actionX
                caption: Terms.t("game.teamScreen.stadium.build")
                icon: "bricks"
                tooExpensive: status.costTooHigh
            }
        }

        Item {
            y: root.actionY
            visible: status.construction && !root.asksToSpeedUp

            Caption {
                x: root.textX
                y: 4
                width: root.noteWidth
                height: 44
                text: Terms.t("game.teamScreen.stadium.underConstruction")
            }
            GameProgressBar {
                objectName: "Remaining"
                x: root.textX
                y: 54
                width: root.noteWidth
                height: 64
                tone: Theme.confirm
            }
            PriceButton {
                objectName: "SpeedUp"
                x: root.actionX
                caption: Terms.t("game.teamScreen.stadium.speedUp")
                icon: "team-coin"
                affordableTone: Theme.primary
                tooExpensive: progress.costTooHigh
            }
        }

        // The answer that costs something lies away from the button just pressed, out of a double tap's reach.
        FacilityConfirmation {
            x: root.textX
            y: root.actionY
            visible: root.asksToBuild
            confirmName: "ConfirmConstruction"
            cancelName: "CancelConstruction"
            icon: "bricks"
            tooExpensive: status.costTooHigh
        }

        FacilityConfirmation {
            x: root.textX
            y: root.actionY
            visible: root.asksToSpeedUp
            confirmName: "ConfirmSpeedUp"
            cancelName: "CancelSpeedUp"
            icon: "team-coin"
            tooExpensive: progress.costTooHigh
        }

        Well {
            objectName: "Note"
            x: root.textX
            y: root.actionY + Theme.smallGap
            width: root.width - x - Theme.gap
            height: 108
            visible: status.inactive || (status.ready && status.isMaxLevel)

            Icon { x: Theme.gap; y: 10; name: status.inactive ? "lock" : "crown" }
            Title {
                x: 132
                width: parent.width - x - Theme.gap
                height: parent.height
                color: status.inactive ? Theme.muted : Theme.gold
                text: Terms.t(status.inactive ? "game.teamScreen.stadium.inactive" : "game.teamScreen.stadium.maxLevel")
            }
        }
    }

    FacilityInfo { id: info; objectName: "Info"; anchors.fill: parent; visible: status.showInfo }
}
