/*
 * Plays a menu sound through the audio manager, looked up at each call.
 */
#pragma once

#include "app/audio/AudioManager.h"

namespace UI {

inline void PlayMenuSound(App::MenuSfx sound = App::MenuSfx::Click) {
    Engine::FindOfType<App::AudioManager>()->PlayMenuSfx(sound);
}

} // namespace UI
