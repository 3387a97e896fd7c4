/*
 * Closes a popup from its button or the back key. Both ways lead to Close, which picks the popup
 * to destroy: the click through a subscription, the key by asking every frame.
 */
#include "ui/shell/popups/frame/ClosePopupButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "ui/shell/navigation/BackKey.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI::Popup {

namespace {

constexpr double kExtraHitArea = 55;

// Climbs until the parent carries the PopupManager, so the result is the manager's direct child,
// not the nearest frame. Without such an ancestor it is null, and Close does nothing.
QQuickItem* EnclosingPopup(QQuickItem* item) {
    while (item && !Engine::GetComponent<PopupManager>(item->parentItem()))
        item = item->parentItem();
    return item;
}

} // namespace

void ClosePopupButton::FirstFrame() {
    auto* button = Find<Engine::Button>();
    button->OnClick.Subscribe(this, &ClosePopupButton::Close);
    if (const auto* image = Engine::FindInChildren<Engine::Picture>(button); image && !image->Source().isEmpty())
        button->setProperty("hitMargin", kExtraHitArea);
    WantEveryFrame();
}

void ClosePopupButton::EveryFrame() {
    if (BackKeyPressed())
        Close();
}

void ClosePopupButton::Close() {
    QQuickItem* popup = popupRoot ? popupRoot : EnclosingPopup(Item());
    // A popup with several close buttons answers the back key once.
    if (!popup || Engine::IsBeingDestroyed(popup))
        return;
    PlayMenuSound();
    Engine::Destroy(popup);
}

} // namespace UI::Popup
