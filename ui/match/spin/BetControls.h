#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {

class BetControls : public Engine::Component {
public:
    /// Asks for the gift page.
    static inline Engine::Event<SubScreen*> OnShowGifts;
    static inline Engine::Event<bool /*on*/, bool /*sendRequest*/> AutoAttackChange;
    static inline Engine::Event<int> BetSizeChange;
};

} // namespace UI::Match
