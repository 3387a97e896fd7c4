import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Tutorial

// A hint shows before its step is played, so it mostly speaks of the spin before.
Item {
    anchors.fill: parent
    visible: false

    StepHint { step: 0; key: "entry.hints.spin"; overCards: true }
    StepHint { step: 1; key: "entry.hints.bags"; symbol: "bag"; subject: "LevelBar" }
    StepHint { step: 2; key: "entry.hints.experience" }
    StepHint { step: 3; key: "entry.hints.energy"; subject: "EnergyBar" }
    StepHint { step: 4; key: "entry.hints.pair"; overCards: true }
    StepHint { step: 5; key: "entry.hints.behind"; symbol: Theme.powerSymbol; subject: "ProgressBarPlate" }
    StepHint { step: 6; key: "entry.hints.power"; symbol: Theme.powerSymbol; subject: "ProgressBarPlate" }
    StepHint { step: 7; key: "entry.hints.timer"; subject: "TimePlate" }
    StepHint { step: 8 }
    StepHint { step: 9 }
    StepHint { step: 10; key: "entry.hints.cones"; symbol: "cone"; subject: "LevelBar" }
    StepHint { step: 11; key: "entry.hints.lead"; symbol: Theme.powerSymbol; subject: "ProgressBarPlate" }
    StepHint { step: 12 }
    StepHint { step: 13; key: "entry.hints.almost"; subject: "LevelBar" }
    StepHint { step: 14 }
    StepHint { step: 15; key: "entry.hints.level"; subject: "EnergyBar" }
    StepHint { step: 16; key: "entry.hints.jackpotPiece"; overCards: true }
    StepHint { step: 17 }
    StepHint { step: 18; key: "entry.hints.stronger"; symbol: Theme.powerSymbol }
    StepHint { step: 19; key: "entry.hints.shoot"; symbol: Theme.shootSymbol }
    StepHint { step: 20 }
    StepHint { step: 21 }
    StepHint { step: 22; key: "entry.hints.rivals"; subject: "ProgressBarPlate" }
    StepHint { step: 23 }
    StepHint { step: 24 }
    StepHint { step: 25; key: "entry.hints.gloves"; symbol: "glove"; subject: "Gloves" }
    StepHint { step: 26; key: "entry.hints.gifts"; symbol: "gift" }
    StepHint { step: 27; key: "entry.hints.overtaken"; subject: "ProgressBarPlate" }
    StepHint { step: 28 }
    StepHint { step: 29 }
    StepHint { step: 30; key: "entry.hints.refill"; symbol: "energy"; subject: "EnergyBar" }
    StepHint { step: 31 }
    StepHint { step: 32; key: "entry.hints.pressure"; subject: "ProgressBarPlate" }
    StepHint { step: 33 }
    StepHint { step: 34 }
    StepHint { step: 35 }
    StepHint { step: 36; key: "entry.hints.neckAndNeck"; subject: "ProgressBarPlate" }
    StepHint { step: 37 }
    StepHint { step: 38; key: "entry.hints.lastSeconds"; subject: "TimePlate" }
    StepHint { step: 39; key: "entry.hints.lastSpin"; overCards: true }
}
