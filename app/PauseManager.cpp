/*
 * Feeds focus changes and the engine's pause signal into one handler, which calls UnpauseApp on
 * return, only while a game scene is active.
 */
#include "app/PauseManager.h"

#include "engine/Runtime.h"
#include "network/StateManager.h"
#include "ui/shell/loading/SceneExtensions.h"

namespace App {

void PauseManager::Created() {
    // Gaining focus means not paused, hence the negation.
    Engine::Runtime::OnFocus.Subscribe(this, [this](bool focused) { OnPauseChanged(!focused); });
    Engine::Runtime::OnPause.Subscribe(this, &PauseManager::OnPauseChanged);
}

void PauseManager::OnPauseChanged(bool isPaused) {
    if (!UI::SceneExtensions::IsGameScene(Engine::Scenes::Active()))
        return;
    Engine::Log::Info("PauseApplication called while isPaused = {0}", isPaused ? "True" : "False");
    if (!isPaused)
        Find<Network::StateManager>()->UnpauseApp();
}

} // namespace App
