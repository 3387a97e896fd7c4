#pragma once

#include "engine/Input.h"

namespace UI {

/// Whether the back key went down in this frame: B anywhere, or a phone's own key. The game does not get it while the
/// store's sheet, a rewarded video or the file dialog covers the window.
bool BackKeyPressed();

} // namespace UI
