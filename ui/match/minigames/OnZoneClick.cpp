#include "ui/match/minigames/OnZoneClick.h"

#include "engine/widgets/PointerArea.h"
#include "ui/match/minigames/Shootminigame.h"

namespace UI::Match {

void OnZoneClick::Created() {
    const int lineNumber = Name().remove("Line ").toInt();
    auto* minigame = Engine::FindOfType<Shootminigame>();
    Find<Engine::PointerArea>()->OnPointerDown.Subscribe(
        minigame, [minigame, lineNumber] { minigame->OnZoneButtonClick(lineNumber); });
}

} // namespace UI::Match
