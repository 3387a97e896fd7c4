#pragma once

#include "engine/widgets/Picture.h"

#include <vector>

/// The large drawings that the entry scene shows in its first frame, behind and on its loading screen.
namespace UI::LoadingScreenArt {

struct Drawing {
    QUrl source;
    QSizeF size; ///< In the canvas's units.
    Engine::Picture::Aspect aspect;
};

/// As `Backdrop.qml` and `TitleArt.qml` lay them out in a window of `window` size.
std::vector<Drawing> Of(const QSizeF& window);

/// Starts painting them for the window's first size, before the window is made: making it loads the graphics driver,
/// which takes about as long as painting them, and the entry scene's first frame would otherwise wait for them.
void PaintAhead();

} // namespace UI::LoadingScreenArt
