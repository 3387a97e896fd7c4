/*
 * Tells which of the edition's scenes a given scene is, by comparing its name with the one that
 * SceneLoader holds at the time of the call, so the answers follow its Setup.
 */
#pragma once

#include "ui/shell/loading/SceneLoader.h"

/// Without an argument, these ask about the active scene.
namespace UI::SceneExtensions {

inline bool IsEntryScene(const Engine::Scene& scene = Engine::Scenes::Active()) {
    return scene.name == SceneLoader::Instance().ENTRY_SCENE_NAME;
}

inline bool IsRegistrationScene(const Engine::Scene& scene = Engine::Scenes::Active()) {
    return scene.name == SceneLoader::Instance().REGISTRATION_SCENE_NAME;
}

inline bool IsGameScene(const Engine::Scene& scene = Engine::Scenes::Active()) {
    return scene.name == SceneLoader::Instance().GAME_SCENE_NAME;
}

} // namespace UI::SceneExtensions
