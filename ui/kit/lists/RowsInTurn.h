#pragma once

#include "engine/async/Routine.h"

#include <functional>

namespace UI {

/// How a list's rows are made when there are more than one frame should make.
struct RowsInTurn {
    int count = 0;
    /// The height of the list's viewport and the gap between rows.
    double view = 0;
    double spacing = 0;
    /// Rows made in a frame once those in view stand.
    int perFrame = 1;
    /// Rows before this index stand at once wherever they fall.
    int atOnce = 0;
};

/// Makes rows `0 … count - 1` with `make(index)`, which gives the row's height (0 for a row it left out): those in
/// view and those before `atOnce` at once, the rest `perFrame` a frame. Each row takes its height and the spacing, at
/// least one unit, so that rows without height cannot make the count endless. Stops early once `goOn` says no.
Engine::Routine MakeRowsInTurn(RowsInTurn rows, std::function<double(int)> make, std::function<bool()> goOn = {});

} // namespace UI
