#include "ui/shell/gifts/GiftNotification.h"

#include "network/StateManager.h"
#include "ui/shell/gifts/GiftList.h"

namespace UI {

void GiftNotification::Created() {
    // Not in the first frame: on a button that starts inactive, that may come after the first gift.
    Hide();
    Network::StateManager::OnNewGift.Subscribe(this, &GiftNotification::Show);
    GiftList::OnNewGiftSaw.Subscribe(this, &GiftNotification::Hide);
}

} // namespace UI
