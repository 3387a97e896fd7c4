import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell
import Pitchhaven.Spin

Item {
    id: root

    // From the first turn of a card until all lie face down again.
    property bool revealing: false
    property bool gathered: false

    function art(name: string): url {
        return Qt.resolvedUrl("../art/" + name + ".svg");
    }

    objectName: "Cards"
    width: 968
    height: 340

    CardAnimator {
        cardBack: root.art("card-face")
        sprites: ({
            Energy: root.art("energy"),
            Glove: root.art("glove"),
            Gift: root.art("gift"),
            Cone: root.art("cone"),
            Power: root.art(Theme.powerSymbol),
            Shoot: root.art(Theme.shootSymbol),
            Bag: root.art("bag"),
            Tal: root.art("jackpot-left"),
            Se: root.art("jackpot-middle"),
            Na: root.art("jackpot-right")
        })
        tripleCaption: Headline {
            anchors.horizontalCenter: parent?.horizontalCenter
            y: -Theme.largeGap
            z: 2
            text: "×3"
            fontSize: Theme.displaySize
            color: Theme.gold

            FloatingText { floatSpeed: 2.2; fadeDuration: 0.9 }
        }

        onRevealStarted: suspense => {
            root.revealing = true;
            if (suspense)
                third.tremble();
        }
        onCardsGathered: {
            root.gathered = true;
            impact.Play();
        }
        onCardsReturned: {
            root.gathered = false;
            first.spread();
            third.spread();
        }
        onCardsTurnedDown: {
            root.revealing = false;
            for (const card of [first, second, third])
                card.settle();
        }
    }

    Rays {
        anchors.centerIn: parent
        visible: opacity > 0
        opacity: root.gathered ? 1 : 0
        scale: opacity
        turnDuration: 7000

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }
    }

    SpinCard {
        id: first

        objectName: "Card1"
        place: -1
    }

    SpinCard {
        id: third

        objectName: "Card3"
        place: 1
    }

    SpinCard {
        id: second

        objectName: "Card2"
        place: 0

        ParticleEmitter {
            objectName: "CardBcgParticle"
            anchors.centerIn: parent
            z: -1
            loop: true
            burst: 10
            rate: 36
            style {
                picture: Theme.art("star")
                tints: [Theme.gold, Theme.gold, Theme.text]
                size: 56
                sizeVariation: 22
                endScale: 0.4
                life: 0.8
                speed: 900
                speedVariation: 250
                drag: 1.6
                spin: 240
            }
        }

        Burst {
            id: impact

            anchors.centerIn: parent
            z: -1
            reach: 420
            style.size: 70
        }
    }
}
