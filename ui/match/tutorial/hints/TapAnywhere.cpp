#include "ui/match/tutorial/hints/TapAnywhere.h"

#include "engine/Input.h"
#include "engine/time/GameClock.h"

namespace UI::Onboarding {

void TapAnywhere::Enabled() {
    _shownInFrame = Engine::GameClock::Frame();
    WantEveryFrame();
}

void TapAnywhere::EveryFrame() {
    // A button is clicked between two frames, and its release counts for the later one.
    if (Engine::GameClock::Frame() <= _shownInFrame + 1)
        return;
    if (Engine::Input::PointerDown())
        Pressed();
    if (Engine::Input::PointerUp())
        Released();
}

} // namespace UI::Onboarding
