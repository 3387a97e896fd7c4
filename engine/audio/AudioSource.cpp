/*
 * Passes playback to the shared mixer, with this object's address as the key to its voices. The
 * destructor therefore stops them, so that no voice keeps the address of a dead source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

#include <algorithm>

namespace Engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(double volume) {
    _volume = std::clamp(volume, 0.0, 1.0);
    AudioMixer::Shared().SetVolume(this, static_cast<float>(_volume));
}

void AudioSource::Play() {
    Stop();
    Start(_clip, 1, _loop);
}

void AudioSource::PlayOneShot(const QUrl& clip, double scale) {
    Start(clip, scale, false);
}

void AudioSource::Stop() {
    AudioMixer::Shared().Stop(this);
}

void AudioSource::Start(const QUrl& clip, double scale, bool loop) {
    // An unplayable clip throws here, before the output opens or the event is raised.
    AudioMixer::Shared().Start(this, AudioClip(clip), static_cast<float>(_volume), static_cast<float>(scale), loop);
    AudioOutput::Open();
    OnPlayed.Raise(clip, _volume * scale);
}

} // namespace Engine
