#pragma once

#include "engine/scene/Component.h"

namespace App {
class AudioManager;
}

namespace UI {

/// The player's two sound switches. Of each pair of objects, the one for the current state is active.
class SoundsToggle : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* soundOn MEMBER _soundOn)
    Q_PROPERTY(QQuickItem* soundOff MEMBER _soundOff)
    Q_PROPERTY(QQuickItem* musicOn MEMBER _musicOn)
    Q_PROPERTY(QQuickItem* musicOff MEMBER _musicOff)

public:
    enum class SoundType { Music, FX };

    /// Applies the stored switches; both are on until the player changes them.
    static void LoadSoundSetting(App::AudioManager& audio);

    Q_INVOKABLE void On() { Switch(SoundType::FX, true); }
    Q_INVOKABLE void Off() { Switch(SoundType::FX, false); }
    Q_INVOKABLE void OnMusic() { Switch(SoundType::Music, true); }
    Q_INVOKABLE void OffMusic() { Switch(SoundType::Music, false); }

private:
    void Created() override { Render(); }

    void Switch(SoundType type, bool on);
    void Render();

    QQuickItem* _soundOn = nullptr;
    QQuickItem* _soundOff = nullptr;
    QQuickItem* _musicOn = nullptr;
    QQuickItem* _musicOff = nullptr;
};

} // namespace UI
