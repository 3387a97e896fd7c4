import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Minigames
import Pitchhaven.Shell
import Pitchhaven.Spin

// Everything that a spin shows. It fills the floor screen: the panel at the bottom, the minigames above it.
Item {
    id: root

    property SubScreen giftSubScreen
    // Hidden while the player takes a shot.
    property Item emojiButton
    property Item backButton
    // Won power flies to its ends.
    property Item progressBar
    // What the floor screen puts at the two ends of the result row.
    property alias resultPanelData: panel.resultPanelData
    readonly property real panelHeight: 660
    readonly property bool shooting: shot.visible

    RewardEffects {
        id: effects

        power: Theme.icon(Theme.powerSymbol)
        energy: Theme.icon("energy")
        xp: Theme.icon("xp")
        glove: Theme.icon("glove")
        giftSprite: Theme.icon("gift")
        leftPrTransformPos: leftEnd
        rightPrTransformPos: rightEnd
        startParticlePower: PlacedBurst { reach: 150 }
        endParticlePowerBlue: PlacedBurst { tint: Theme.own.top }
        endParticlePowerRed: PlacedBurst { tint: Theme.opponent.top }
        endParticleGlove: PlacedBurst { tint: Theme.primary.bottom }
        endParticleEnergy: PlacedBurst { tint: Theme.gold }
        endParticleGem: PlacedBurst { tint: Theme.premium.top }
    }

    component PlacedBurst: Burst {
        anchors.centerIn: parent
        playOnShow: true
        reach: 130
    }

    component PowerFlight: RewardFlight {
        visible: false
        icon: Theme.powerSymbol
    }

    Item {
        id: leftEnd

        parent: root.progressBar ?? root
        x: Theme.touchSize
        y: (root.progressBar?.height ?? 0) / 2
        z: 1
    }

    Item {
        id: rightEnd

        parent: leftEnd.parent
        x: (root.progressBar ?? root).width - leftEnd.x
        y: leftEnd.y
        z: 1
    }

    SpinPanel {
        id: panel

        x: (root.width - width) / 2
        y: root.height - root.panelHeight
        giftSubScreen: root.giftSubScreen

        SpinManager {
            coinEmiter: coins
            fireworksEmittorRed: jackpot.red
            fireworksEmittorBlue: jackpot.blue
            fireworksEmittorYellow: jackpot.yellow
        }
    }

    ShootMinigameView {
        id: shot

        stageBottom: panel.y + panel.resultHeight
        emojiButton: root.emojiButton
        backButton: root.backButton
    }

    GiftMinigameView { stageBottom: panel.y + panel.resultHeight }

    CoinFountain {
        id: coins

        objectName: "CoinEmiter"
        x: (root.width - width) / 2
        y: panel.y - Theme.gap
        width: 420
        style.life: 1.05
        onEmitted: panel.celebrateResult()
    }

    Item {
        objectName: "Flights"
        x: root.width / 2
        y: panel.y - Theme.iconSize

        RewardFlight {
            objectName: "energyParticle"
            visible: false
            icon: "energy"
            onFirstArrived: effects.EndParticlesEnergy()
        }
        RewardFlight {
            objectName: "gloveParticle"
            visible: false
            icon: "glove"
            onFirstArrived: effects.EndParticlesGlove()
        }
        PowerFlight {
            objectName: "powerLeftParticle"
            onFirstArrived: effects.EndParticlesBLUE()
        }
        PowerFlight {
            objectName: "powerRightParticle"
            onFirstArrived: effects.EndParticlesRED()
        }
        PowerFlight {
            objectName: "powerLeftParticleLeftpos"
            onFirstArrived: effects.EndParticlesREDLeft()
        }
        PowerFlight {
            objectName: "powerRightParticleRightPos"
            onFirstArrived: effects.EndParticlesBLUERight()
        }
    }

    JackpotShow {
        id: jackpot

        width: root.width
        height: panel.y
        onStarted: panel.celebrateResult()
    }
}
