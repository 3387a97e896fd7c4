#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI {

class DeveloperConsole : public Engine::Component {
public:
    /// Asks for the floor page, once the debug match is ready.
    static inline Engine::Event<SubScreen*> OnPvPMatchFound;
    static inline Engine::Event<> OnDevScreenTrigger;
};

} // namespace UI
