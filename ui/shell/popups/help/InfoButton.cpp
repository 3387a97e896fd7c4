#include "ui/shell/popups/help/InfoButton.h"

#include "app/audio/AudioManager.h"
#include "engine/widgets/Button.h"
#include "ui/localization/Terms.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Info {

void InfoButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &InfoButton::Open);
}

void InfoButton::Open() {
    Engine::FindOfType<App::AudioManager>()->PlayMenuSfx(App::MenuSfx::Click);
    if (!KEY.isEmpty())
        InfoText = Term(KEY);
    Popup::PopupManager::Instance().CreateInfoBox(InfoText);
}

} // namespace UI::Info
