/*
 * Shows an info box on a click.
 */
#include "ui/shell/popups/help/InfoButton.h"

#include "engine/widgets/Button.h"
#include "ui/localization/Terms.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI::Info {

void InfoButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &InfoButton::Open);
}

void InfoButton::Open() {
    PlayMenuSound();
    // A key wins over the text and overwrites it, with the term looked up anew at each tap.
    if (!KEY.isEmpty())
        InfoText = Term(KEY);
    Popup::PopupManager::Instance().CreateInfoBox(InfoText);
}

} // namespace UI::Info
