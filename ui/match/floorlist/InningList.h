#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

class InningList : public Engine::Component {
public:
    /// Seconds after a floor's end during which its result is announced.
    static constexpr int liveTextDuration = 20;
    /// Seconds relative to a floor's end from which a row may already announce it.
    static constexpr int timeAfterTolerancy = -2;
};

} // namespace UI::Match
