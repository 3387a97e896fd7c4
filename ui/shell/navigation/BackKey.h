#pragma once

#include "engine/Input.h"

namespace UI {

/// Whether the back key went down in this frame: B anywhere, or a phone's own key.
inline bool BackKeyPressed() {
    return Engine::Input::KeyDown(Qt::Key_B) || Engine::Input::SystemBackDown();
}

} // namespace UI
