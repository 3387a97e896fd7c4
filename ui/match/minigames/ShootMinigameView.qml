import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Minigames

MinigameStage {
    id: root

    property Item emojiButton
    property Item backButton

    readonly property url glove: Qt.resolvedUrl("art/glove-" + Theme.edition + ".svg")
    readonly property bool iceHockey: Theme.edition === "drovaline"
    readonly property point spot: Qt.point(516, 692)
    readonly property list<ShootTarget> targets: [leftTarget, middleTarget, rightTarget]
    property bool shooterOnLeft: true
    property int pickedZone: 1

    objectName: "Shoot minigame"

    components: Shootminigame {
        sprBall: Theme.art("ball")
        sprShootGlove: root.glove
        sprShootGloveBall: root.iceHockey ? Theme.art("ball") : Qt.resolvedUrl("art/caught-" + Theme.edition + ".svg")
        useFailSpriteWithGlove: root.iceHockey
        puckTemplate: Picture {
            objectName: "Puck"
            anchors.centerIn: parent
            width: 115
            height: 115
        }
        animSpace: 0.12
        animTime: 0.2
        sizeIncrease: 22
        ball: spotBall
        emojiButton: root.emojiButton
        backButton: root.backButton
        fcAway: leftSide.flag
        fcHome: rightSide.flag

        onStarted: shooterOnLeft => {
            root.shooterOnLeft = shooterOnLeft;
            comment.color = Theme.text;
        }
        onShotTaken: zone => {
            root.pickedZone = zone;
            kick.Play();
            for (const target of [leftTarget, middleTarget, rightTarget])
                target.receive(zone);
        }
        onShotDecided: scored => {
            comment.color = scored ? Theme.gold : Theme.negative;
            root.targets[root.pickedZone - 1].burst(comment.color);
            shaking.restart();
            if (scored)
                confetti.Play();
        }
    }

    ShootSide {
        id: leftSide

        objectName: "PlayerTab"
        own: root.shooterOnLeft
        atLeft: true
    }

    ShootSide {
        id: rightSide

        objectName: "PlayerTabEnemy"
        x: scene.width - width
        own: !root.shooterOnLeft
        atLeft: false
    }

    Icon {
        objectName: "Ball"
        x: leftSide.width - width - Theme.smallGap
        y: Theme.smallGap
        source: Theme.art("ball")
    }

    Icon {
        objectName: "Glove"
        x: rightSide.x + Theme.smallGap
        y: Theme.smallGap
        source: root.glove
    }

    Item {
        id: scene

        y: leftSide.height + Theme.gap
        width: 1032
        height: 820

        Picture {
            anchors.fill: parent
            source: "art/stage-" + Theme.edition + ".svg"
        }

        RoundedRectangle {
            anchors.fill: parent
            anchors.margins: -border.width / 2
            radius: 44
            color: Theme.clear
            border.color: Theme.gold
            border.width: 8
        }

        ShootZone { zone: 1 }
        ShootZone { zone: 2 }
        ShootZone { zone: 3 }

        Burst {
            id: kick

            x: root.spot.x
            y: root.spot.y
            tint: Theme.text
        }

        Icon {
            id: spotBall

            objectName: "SpotBall"
            x: root.spot.x - width / 2
            y: root.spot.y - height / 2
            size: 150
            source: Theme.art("ball")
        }

        Item {
            objectName: "Shoot minigame buttons"
            anchors.fill: parent

            ShootTarget { id: leftTarget; zone: 1; spot: root.spot }
            ShootTarget { id: middleTarget; zone: 2; spot: root.spot }
            ShootTarget { id: rightTarget; zone: 3; spot: root.spot }
        }

        Headline {
            id: comment

            objectName: "Comment"
            x: 170
            y: Theme.smallGap
            width: scene.width - 2 * x
            height: 112
            fontSize: 84
            minimumScale: 0.5
            onTextChanged: commenting.restart()

            PopUp { id: commenting; target: comment; from: 0.6 }
        }

        Plate {
            id: powerPanel

            objectName: "PowerPanel"
            visible: false
            x: (scene.width - width) / 2
            y: 580
            width: 560
            height: 170
            radius: height / 2
            tone: Theme.primary
            onVisibleChanged: if (powerPanel.visible) rewarding.restart()

            PopUp { id: rewarding; target: powerPanel }

            Rays {
                anchors.centerIn: parent
                z: -1
                width: 720
            }

            Icon {
                x: Theme.smallGap
                y: -Theme.largeGap
                size: 200
                name: Theme.powerSymbol
            }

            Headline {
                objectName: "Text"
                x: 200
                width: powerPanel.width - x - Theme.largeGap
                height: powerPanel.height - powerPanel.lip
                fontSize: Theme.displaySize
                minimumScale: 0.4
            }
        }

        Confetti {
            id: confetti

            width: scene.width
            duration: 0.6
        }

        SequentialAnimation {
            id: shaking

            NumberAnimation { target: scene; property: "x"; to: 14; duration: 40 }
            NumberAnimation { target: scene; property: "x"; to: 0; duration: 400; easing.type: Easing.OutElastic }
        }
    }
}
