/*
 * Holds the playing voices in one list under a mutex and sums them whenever a block is pulled.
 * Volume changes and stops only set a target gain, which each voice approaches sample by sample
 * during mixing. Ended voices leave the list at the end of a mix, and the sum is then limited.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr std::size_t kMaxVoices = 32;
constexpr float kFadeSeconds = 0.01F;
// The largest gain change per sample: 1 / (0.01 * 24000) = 1/240, so a fade from full gain takes
// 240 samples.
constexpr float kGainStep = 1 / (kFadeSeconds * AudioClip::kSampleRate);
constexpr float kKnee = 0.8F;

/// Leaves ordinary levels alone and rounds off a pile-up of effects where it would clip.
float Limit(float sample) {
    // A sum of 1.2 exceeds the knee by 0.4 and becomes 0.8 + 0.2 * tanh(2), about 0.99.
    const float excess = std::abs(sample) - kKnee;
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

} // namespace

AudioMixer& AudioMixer::Shared() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::Start(const AudioSource* source, AudioClip clip, float volume, float scale, bool loop) {
    const std::scoped_lock lock(_mutex);
    if (_voices.size() >= kMaxVoices) {
        // Voices are appended, so the first match is the oldest. Loops already stopped count as
        // well; if only live loops remain, the first of them goes.
        const auto oldest =
            std::ranges::find_if(_voices, [](const Voice& voice) { return !voice.loop || voice.source == nullptr; });
        _voices.erase(oldest == _voices.end() ? _voices.begin() : oldest);
    }
    const float gain = volume * scale;
    _voices.push_back(
        {.source = source, .clip = std::move(clip), .scale = scale, .loop = loop, .gain = gain, .targetGain = gain});
}

void AudioMixer::SetVolume(const AudioSource* source, float volume) {
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices) {
        if (voice.source == source) {
            voice.targetGain = volume * voice.scale;
        }
    }
}

void AudioMixer::Stop(const AudioSource* source) {
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices) {
        if (voice.source == source) {
            // Without its source the voice is out of reach of SetVolume, so nothing can raise the
            // gain again during the fade.
            voice.source = nullptr;
            voice.targetGain = 0;
        }
    }
}

void AudioMixer::Mix(std::span<float> block) {
    std::ranges::fill(block, 0.0F);
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices) {
        voice.AddTo(block);
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.HasEnded(); });
    std::ranges::transform(block, block.begin(), Limit);
}

void AudioMixer::Voice::AddTo(std::span<float> block) {
    for (float& sample : block) {
        if (HasEnded()) {
            return;
        }
        gain = std::clamp(targetGain, gain - kGainStep, gain + kGainStep);
        sample += gain * clip.Sample(position++);
        // Wrapping at once keeps a loop's position below the length, so a loop can end only by
        // being stopped.
        if (loop && position == clip.Length()) {
            position = 0;
        }
    }
}

bool AudioMixer::Voice::HasEnded() const {
    // A gain of zero ends only a stopped voice; one that is merely muted keeps advancing in
    // silence.
    return position >= clip.Length() || (source == nullptr && gain <= 0);
}

} // namespace Engine
