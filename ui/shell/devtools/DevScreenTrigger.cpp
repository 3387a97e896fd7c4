/*
 * Counts taps in rounds of ten: the ninth buzzes as a forewarning, and the tenth wraps the count
 * to 0 and raises the event.
 */
#include "ui/shell/devtools/DevScreenTrigger.h"

#include "engine/widgets/Button.h"
#include "platform/device/DeviceService.h"

namespace UI {

void DevScreenTrigger::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &DevScreenTrigger::CountTap);
}

void DevScreenTrigger::CountTap() {
    constexpr int kTapsToOpen = 10;
    _clicks = (_clicks + 1) % kTapsToOpen;
    if (_clicks == kTapsToOpen - 1)
        Platform::Device().Vibrate(Platform::Vibration::Buzz);
    else if (_clicks == 0)
        OnDevScreenTrigger.Raise();
}

} // namespace UI
