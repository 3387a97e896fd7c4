/*
 * Asks for frame updates only while a press is being timed: pointer down notes the time and starts
 * them, and pointer up, pointer exit or passing the threshold stops them.
 */
#include "ui/shell/widgets/LongPressEventTrigger.h"

#include "engine/widgets/PointerArea.h"
#include "platform/device/DeviceService.h"

namespace UI {

void LongPressEventTrigger::Created() {
    auto* area = Find<Engine::PointerArea>();
    area->OnPointerDown.Subscribe(this, [this] {
        _timePressStarted = Engine::GameClock::Time();
        WantEveryFrame();
    });
    area->OnPointerUp.Subscribe(this, [this] { WantEveryFrame(false); });
    area->OnPointerExit.Subscribe(this, [this] { WantEveryFrame(false); });
}

void LongPressEventTrigger::EveryFrame() {
    if (Engine::GameClock::Time() - _timePressStarted <= durationThreshold)
        return;
    // Stopping here keeps it to one event per press; the next pointer down starts the timing anew.
    WantEveryFrame(false);
    Platform::Device().Vibrate(Platform::Vibration::Pop);
    onLongPress.Raise();
}

} // namespace UI
