/*
 * Holds the one SceneLoader and puts the edition's name in front of its scene names.
 */
#include "ui/shell/loading/SceneLoader.h"

namespace UI {

SceneLoader& SceneLoader::Instance() {
    static SceneLoader instance;
    return instance;
}

void SceneLoader::Setup(Config::GameType edition) {
    // An edition outside this range leaves the names as they were.
    if (edition < Config::GameType::Tirn || edition > Config::GameType::Drovaline)
        return;
    const QString name = Config::EditionName(edition);
    ENTRY_SCENE_NAME = name + "Entry";
    REGISTRATION_SCENE_NAME = name + "Registration";
    GAME_SCENE_NAME = name + "Game";
}

} // namespace UI
