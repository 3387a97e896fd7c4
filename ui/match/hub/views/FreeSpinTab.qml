import QtQuick
import Pitchhaven.Hub
import Pitchhaven.Kit
import Pitchhaven.Localization

Panel {
    id: root

    component Line: Title {
        x: 112
        width: parent.width - x - Theme.smallGap
        height: 46
        fontSize: Theme.captionSize
    }

    objectName: "FreeSpinEvent"
    tone: Theme.premiumPanel

    TopButtonsFreeSpinEvent {}

    Icon { x: Theme.smallGap; y: 32; size: 96; name: "energy" }
    Line { y: 14; fontSize: 36; text: Terms.t("game.homeScreen.matchesSubScreen.liveFreeTab.title") }
    Line { objectName: "SideBonusText"; y: 58; weight: Font.DemiBold }
    Line { objectName: "Countdown"; y: 102; color: Theme.gold }
}
