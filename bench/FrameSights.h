#pragma once

#include <string>

namespace Bench {

/// For a log of each frame beside its time, once the frame is drawn: which of the rarer sights of a floor show (the
/// reveal's rays, the jackpot's banner, the gift and shot minigames, popups).
std::string Sights();
/// The pixels that the renderer blends and draws opaque in the whole window, and those of each item that draws, by its
/// type and nearest named ancestor, reckoned from their nodes' triangles. Slow: for finding what a frame draws.
std::string PixelsByItem();

} // namespace Bench
