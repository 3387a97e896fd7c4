/*
 * Keeps two sound switches as integers in the key-value store and holds no copy of them. Switch
 * writes one, applies both to the audio manager and then updates the icons. The write must come
 * first, since both later steps read the store.
 */
#include "ui/shell/widgets/SoundsToggle.h"

#include "app/audio/AudioManager.h"
#include "platform/storage/KeyValueStore.h"

namespace UI {
namespace {

using SoundType = SoundsToggle::SoundType;

constexpr int kIntTrue = 1;
constexpr int kIntFalse = 0;

// Changing either key would lose the player's stored choice and bring back the default.
QString KeyOf(SoundType type) {
    return QStringLiteral("_soundsSettings:") + (type == SoundType::Music ? "Music" : "FX");
}

bool IsOn(SoundType type) {
    // A missing key reads as on; a stored value other than 1 reads as off.
    return Platform::Prefs().GetInt(KeyOf(type), kIntTrue) == kIntTrue;
}

} // namespace

void SoundsToggle::LoadSoundSetting(App::AudioManager& audio) {
    audio.SwitchSfxSound(IsOn(SoundType::FX));
    audio.SwitchMusicSound(IsOn(SoundType::Music));
}

void SoundsToggle::Switch(SoundType type, bool on) {
    Engine::Guard([&] {
        Platform::Prefs().SetInt(KeyOf(type), on ? kIntTrue : kIntFalse);
        LoadSoundSetting(*Engine::FindOfType<App::AudioManager>());
        Render();
    });
}

void SoundsToggle::Render() {
    Engine::SetActive(_soundOn, IsOn(SoundType::FX));
    Engine::SetActive(_soundOff, !IsOn(SoundType::FX));
    Engine::SetActive(_musicOn, IsOn(SoundType::Music));
    Engine::SetActive(_musicOff, !IsOn(SoundType::Music));
}

} // namespace UI
