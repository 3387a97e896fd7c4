/*
 * Makes the slot's screen from its component, on demand through `Get` or from a check run each
 * frame that the slots share out among themselves by a common frame number.
 */
#include "ui/shell/screens/ScreenSlot.h"

#include "engine/time/GameClock.h"

#include <QScopeGuard>

namespace UI {

Screen* ScreenSlot::Get() {
    if (_screen || !content)
        return _screen;
    // Code run by the instantiation may ask this slot for its screen; without the flag it would
    // start making a second one.
    if (_making)
        throw std::logic_error("A screen was asked for while it was being made.");
    _making = true;
    const auto done = qScopeGuard([this] { _making = false; });
    QQuickItem* made = Engine::Instantiate(content, Item());
    SetScreen(Engine::FindInChildren<Screen>(made));
    if (!_screen)
        Engine::Detail::ThrowMissing(made, {}, Screen::staticMetaObject.className());
    return _screen;
}

void ScreenSlot::SetScreen(Screen* screen) {
    if (std::exchange(_screen, screen) != screen)
        emit screenChanged();
}

void ScreenSlot::FirstFrame() {
    _madeFromFrame = Engine::GameClock::Frame() + kFramesBeforeMaking;
    if (content && !_screen)
        WantEveryFrame();
}

void ScreenSlot::EveryFrame() {
    const std::uint64_t frame = Engine::GameClock::Frame();
    // If the first frame is 10, one waiting slot makes its screen in frame 11 and the next in
    // frame 12.
    if (frame < _madeFromFrame || frame == _lastMadeInFrame)
        return;
    // Switched off before the making, so that a failure is not repeated in each later frame.
    WantEveryFrame(false);
    if (_screen)
        return;
    _lastMadeInFrame = frame;
    Get();
}

} // namespace UI
