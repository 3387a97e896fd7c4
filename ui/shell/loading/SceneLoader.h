#pragma once

#include "config/GameType.h"
#include "engine/scene/Scenes.h"

namespace UI {

/// Knows the running edition's three scenes. A load replaces the current scene at the end of the frame.
class SceneLoader {
public:
    static SceneLoader& Instance();

    QString ENTRY_SCENE_NAME = QStringLiteral("Entry");
    QString REGISTRATION_SCENE_NAME = QStringLiteral("Registration");
    QString GAME_SCENE_NAME = QStringLiteral("Game");

    void Setup(Config::GameType edition);

    void LoadEntryScene() const { Engine::Scenes::Load(ENTRY_SCENE_NAME); }
    void LoadRegistrationScene() const { Engine::Scenes::Load(REGISTRATION_SCENE_NAME); }
    void LoadGameScene() const { Engine::Scenes::Load(GAME_SCENE_NAME); }
    /// The caller decides when the loaded scene is shown.
    std::shared_ptr<Engine::SceneLoad> LoadGameSceneAsync() const {
        return Engine::Scenes::LoadInBackground(GAME_SCENE_NAME);
    }
};

} // namespace UI
