#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Meta {

class CompetitionTab : public Engine::Component {
public:
    /// Asks for the competition's page.
    static inline Engine::Event<SubScreen*> onCompetitionTabClick;
};

} // namespace UI::Meta
