/*
 * Turns sound enumerators into clip names through four tables and plays them as one-shots on one
 * audio source, while the looping music has a source of its own. The two switches work
 * differently: the effects switch sets a volume that is handed over with each new one-shot, the
 * music switch sets the volume of the music source itself. Created puts both sources at their base
 * volumes and reads the stored effects switch; the music switch is not read here.
 */
#include "app/audio/AudioManager.h"

#include "platform/storage/KeyValueStore.h"

#include <map>

namespace App {
namespace {

constexpr auto kEffectsSwitchKey = "_soundsSettings:FX";

template <class Sfx>
using SfxDatabase = std::map<Sfx, const char*>;

// The tables are read with at(), which throws std::out_of_range for an enumerator without a row,
// so a new enumerator needs its row here.
const SfxDatabase<SpinSfx> spinSfxDatabase = {
    {SpinSfx::CardTurn, "card-turn"},
    {SpinSfx::XpLow, "xp-low"},
    {SpinSfx::XpMid, "xp-mid"},
    {SpinSfx::XpHigh, "xp-high"},
    {SpinSfx::ShootApplause, "shoot-applause"},
    {SpinSfx::ShootCatch, "shoot-catch"},
    {SpinSfx::ShootOuh, "shoot-ouh"},
    {SpinSfx::ShootShot, "shoot-shot"},
    {SpinSfx::Firework01, "firework-01"},
    {SpinSfx::Firework02, "firework-02"},
    {SpinSfx::Firework03, "firework-03"},
    {SpinSfx::GiftSent, "gift-sent"},
};

const SfxDatabase<MenuSfx> menuSfxDatabase = {
    {MenuSfx::Click, "click"},    {MenuSfx::League, "menu-league"},
    {MenuSfx::Play, "menu-play"}, {MenuSfx::SeasonPass, "menu-season-pass"},
    {MenuSfx::Shop, "menu-shop"}, {MenuSfx::Team, "menu-team"},
};

const SfxDatabase<MiscellaneousSfx> miscSfxDatabase = {
    {MiscellaneousSfx::LevelUp, "level-up"},
};

const SfxDatabase<EmojiSfx> emojiSfxDatabase = {
    {EmojiSfx::Card, "emoji-card"},
    {EmojiSfx::Fireball, "emoji-fireball"},
    {EmojiSfx::Tirn, "emoji-tirn"},
    {EmojiSfx::Flare, "emoji-flare"},
};

QUrl Clip(const char* name) {
    return QStringLiteral("qrc:/assets/sounds/%1.wav").arg(name);
}

} // namespace

AudioManager::AudioManager(QObject* parent) : Component(parent), _musicClip(Clip("music")) {}

void AudioManager::Created() {
    _audioSource.SetVolume(VolumeOn);
    _musicSource.SetVolume(VolumeMusicOn);
    // Only a stored 1 turns the effects on; any other number sets their volume to 0.
    SwitchSfxSound(Platform::Prefs().GetInt(kEffectsSwitchKey) == 1);
}

void AudioManager::PlayMusic() {
    if (_musicClip.isEmpty()) {
        return;
    }
    _musicSource.SetClip(_musicClip);
    _musicSource.SetLoop(true);
    _musicSource.Play();
}

void AudioManager::StopMusic() {
    _musicSource.Stop();
}

void AudioManager::PlaySpinSfx(SpinSfx sound) {
    PlayEffect(spinSfxDatabase.at(sound));
}

void AudioManager::PlayMenuSfx(MenuSfx sound) {
    PlayEffect(menuSfxDatabase.at(sound));
}

void AudioManager::PlayMiscellaneousSfx(MiscellaneousSfx sound) {
    PlayEffect(miscSfxDatabase.at(sound));
}

void AudioManager::PlayEmojiSfx(EmojiSfx sound) {
    PlayEffect(emojiSfxDatabase.at(sound));
}

void AudioManager::StopEmojiSfx(EmojiSfx /*sound*/) {
    _audioSource.Stop();
}

void AudioManager::SwitchSfxSound(bool on) {
    _sfxVolume = on ? VolumeOn : VolumeOff;
}

void AudioManager::SwitchMusicSound(bool on) {
    _musicSource.SetVolume(on ? VolumeMusicOn : VolumeOff);
}

void AudioManager::PlayEffect(const char* name) {
    // With effects off the clip is still started, at volume 0.
    _audioSource.PlayOneShot(Clip(name), _sfxVolume);
}

} // namespace App
