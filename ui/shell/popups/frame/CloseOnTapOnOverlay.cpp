#include "ui/shell/popups/frame/CloseOnTapOnOverlay.h"

#include "ui/shell/effects/SetAlphaAndFlowAnim.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Popup {

void CloseOnTapOnOverlay::Created() {
    PopupManager::Instance().OnOverlayTapped.Subscribe(this, &CloseOnTapOnOverlay::Close);
}

void CloseOnTapOnOverlay::Close() {
    // The dim of a popup that covers this one is not ours to switch off.
    if (!Engine::IsActive(Item()))
        return;
    if (!WithAnimation) {
        Engine::Destroy(Item());
        return;
    }

    PopupManager::Instance().HideDim();
    auto* animation = Find<SetAlphaAndFlowAnim>();
    animation->onAnimationEnd = [this, earlier = std::move(animation->onAnimationEnd)] {
        if (earlier)
            earlier();
        Engine::Destroy(Item());
    };
    animation->Yaddition = 0;
    animation->FinalAlpha = 0;
    animation->StartAlpha = 1;
    animation->StartAnim();
}

} // namespace UI::Popup
