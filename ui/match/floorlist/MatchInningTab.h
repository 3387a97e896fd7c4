#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {

class MatchInningTab : public Engine::Component {
public:
    /// Asks for the floor page.
    static inline Engine::Event<SubScreen*> OnFloorOpen;
};

} // namespace UI::Match
