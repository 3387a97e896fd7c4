#pragma once

#include "app/audio/Sfx.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace App {

/// Plays the music loop and the sound effects, under the player's two sound switches.
class AudioManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl musicClip MEMBER _musicClip NOTIFY musicClipChanged)

public:
    static constexpr double VolumeOn = 0.8;
    static constexpr double VolumeMusicOn = 0.3;
    static constexpr double VolumeOff = 0.0;

    explicit AudioManager(QObject* parent = nullptr);

    /// Starts the loop from its beginning; without a `musicClip`, does nothing.
    void PlayMusic();
    void StopMusic();

    void PlaySpinSfx(SpinSfx sound);
    void PlayMenuSfx(MenuSfx sound);
    void PlayMiscellaneousSfx(MiscellaneousSfx sound);
    void PlayEmojiSfx(EmojiSfx sound);

    /// Stops every effect that is playing, whichever sound is named.
    void StopEmojiSfx(EmojiSfx sound);

    /// Applies to the effects started afterwards.
    void SwitchSfxSound(bool on);
    /// Applies at once.
    void SwitchMusicSound(bool on);

    Engine::AudioSource& EffectsSource() { return _audioSource; }

signals:
    void musicClipChanged();

protected:
    void Created() override;

private:
    void PlayEffect(const char* name);

    QUrl _musicClip;
    Engine::AudioSource _audioSource;
    Engine::AudioSource _musicSource;
    double _sfxVolume = VolumeOn;
};

} // namespace App
