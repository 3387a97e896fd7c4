#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

class JoinableTeam : public Engine::Component {
public:
    /// A request to join has been sent.
    static inline Engine::Event<> TeamJoinStarted;
};

} // namespace UI::Meta
