#pragma once

#include "tests/robustness/Ordeal.h"

namespace Testing {

/// Plays as a sensible player does, from whatever is on the screen, until a spin has been answered and shown.
/// Nothing is used but taps, keys and one resume. The server must be sound; it provides a team, energy and a match.
bool GetBackToSpinning(Ordeal& game);

} // namespace Testing
