/*
 * Makes rows in a coroutine: a view of 400 with rows of 100 and a spacing of 10 gets four at once,
 * filling 440, and the rest follow in later frames.
 */
#include "ui/kit/lists/RowsInTurn.h"

#include <algorithm>

namespace UI {

Engine::Routine MakeRowsInTurn(RowsInTurn rows, std::function<double(int)> make, std::function<bool()> goOn) {
    constexpr double kLeastPitch = 1;
    const auto goingOn = [&goOn] { return !goOn || goOn(); };
    double filled = 0;
    int index = 0;
    for (; index < rows.count && (filled < rows.view || index < rows.atOnce) && goingOn(); ++index)
        filled += std::max(make(index) + rows.spacing, kLeastPitch);
    while (index < rows.count && goingOn()) {
        co_await Engine::NextFrame();
        // Asked again after the wait, since the answer may have changed meanwhile.
        for (const int end = std::min(index + std::max(rows.perFrame, 1), rows.count); index < end && goingOn();
             ++index)
            make(index);
    }
}

} // namespace UI
