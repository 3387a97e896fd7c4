/*
 * Looks up the App::AudioManager on each call to play the sound.
 */
#pragma once

#include "app/audio/AudioManager.h"

namespace UI::Match {

inline void PlaySpinSound(App::SpinSfx sound) {
    Engine::FindOfType<App::AudioManager>()->PlaySpinSfx(sound);
}

} // namespace UI::Match
