#pragma once

#include "engine/Input.h"

namespace UI {

/// Whether the back key went down in this frame: B anywhere, or a phone's own key. The game does not get it while the
/// store's sheet or a rewarded video covers the window.
bool BackKeyPressed();

} // namespace UI
