/*
 * On the first frame, destroys the object unless this is a developer build, or developer mode is
 * on and the component accepts it.
 */
#include "ui/shell/devtools/SelfDestroyIfProd.h"

#include "network/StateManager.h"

namespace UI {

void SelfDestroyIfProd::FirstFrame() {
    const auto& state = Network::StateManager::Instance();
    const bool stays = state.isDeveloperBuild || (_developerModeEnabled && state.DevModeEnabled);
    if (!stays)
        Engine::Destroy(Item());
}

} // namespace UI
