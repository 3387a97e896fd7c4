/*
 * Plays two timelines in turn at a fixed interval, and can switch the signal receivers of active
 * objects on or off together.
 */
#include "ui/shell/effects/scenery/TimelineRepeat.h"

#include "ui/shell/effects/scenery/SignalReceiver.h"

namespace UI {

void TimelineRepeat::FirstFrame() {
    // PlayNextTimeline uses both pointers without a check, so the repetition starts only when both
    // are set.
    if (!_timeline1 || !_timeline2)
        return Engine::Log::Error("Assign both timelines to the TimelineRepeat of {0}.", Engine::PathOf(Item()));
    Repeat(_interval, _interval, [this] { PlayNextTimeline(); });
}

void TimelineRepeat::PlayNextTimeline() {
    (_isPlayingFirstTimeline ? _timeline1 : _timeline2)->Play();
    _isPlayingFirstTimeline = !_isPlayingFirstTimeline;
}

void TimelineRepeat::SwitchSignalReceivers(bool on) {
    auto receivers = Engine::FindAllOfType<SignalReceiver>();
    // Tests the object and not the receiver's own switch, so a receiver that was switched off here
    // still passes when it is to be switched on.
    receivers.removeIf([](const SignalReceiver* receiver) { return !Engine::IsActive(receiver->Item()); });
    Engine::Log::Info("Found {0} signal receivers", receivers.size());
    for (SignalReceiver* receiver : std::as_const(receivers))
        receiver->SetEnabled(on);
}

} // namespace UI
