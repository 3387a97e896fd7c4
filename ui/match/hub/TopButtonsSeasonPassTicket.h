#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {

class TopButtonsSeasonPassTicket : public Engine::Component {
public:
    /// Asks for the season pass page.
    static inline Engine::Event<SubScreen*> OnSeasonPassScreenShow;
};

} // namespace UI::Match
