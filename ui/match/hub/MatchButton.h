#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {

class MatchButton : public Engine::Component {
public:
    /// Asks for the match page, once the match has been selected.
    static inline Engine::Event<SubScreen*> OnMatchClicked;
};

} // namespace UI::Match
