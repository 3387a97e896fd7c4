/*
 * Checks the keys first and asks the platform services only after a press, so a frame without one
 * costs little.
 */
#include "ui/shell/navigation/BackKey.h"

#include "platform/Services.h"

namespace UI {

bool BackKeyPressed() {
    if (!Engine::Input::KeyDown(Qt::Key_B) && !Engine::Input::SystemBackDown())
        return false;
    const Platform::Services& services = Platform::Services::Current();
    return !services.store.SheetProduct() && !services.ads.IsOpen() && !services.picker.IsOpen();
}

} // namespace UI
