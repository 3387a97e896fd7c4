#pragma once

#include "engine/audio/AudioClip.h"

#include <mutex>
#include <span>
#include <vector>

namespace Engine {

class AudioSource;

/// Sums everything that plays into one stream. Sources feed it on the main thread; the output (or a test) pulls
/// from it on any thread. Sound advances only as it is pulled.
class AudioMixer {
public:
    static AudioMixer& Shared();

    /// Starts `clip` at `scale` times `volume`. When too much plays at once, the oldest one-shot gives way.
    void Start(const AudioSource* source, AudioClip clip, float volume, float scale, bool loop);
    void SetVolume(const AudioSource* source, float volume);

    /// Ends every sound of `source`, with a fade just long enough to avoid a click.
    void Stop(const AudioSource* source);

    /// Fills `block` with the next samples, each from -1 to 1.
    void Mix(std::span<float> block);

private:
    struct Voice {
        const AudioSource* source = nullptr; ///< Null once stopped.
        AudioClip clip;
        float scale = 1;
        bool loop = false;
        float gain = 0;
        float targetGain = 0;
        std::size_t position = 0;

        void AddTo(std::span<float> block);
        bool HasEnded() const;
    };

    std::mutex _mutex;
    std::vector<Voice> _voices;
};

} // namespace Engine
