#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

class ReferralsTab : public Engine::Component {
public:
    /// Asks for the profile of the viewed player, who has just been set.
    static inline Engine::Event<> Clicked;
};

} // namespace UI::Meta
