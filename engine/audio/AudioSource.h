#pragma once

#include "engine/Event.h"

#include <QUrl>

namespace Engine {

/// A channel of sound: one clip of its own and any number of overlapping one-shots, under one volume.
/// Clips are "qrc:" addresses; playing one that does not exist throws. Its sounds end with it.
class AudioSource {
public:
    /// A clip has started on some source, at this volume. Raised with or without an audio device.
    static inline Event<QUrl, double> OnPlayed;

    AudioSource() = default;
    ~AudioSource();
    Q_DISABLE_COPY_MOVE(AudioSource)

    /// The clip and the loop flag apply from the next Play.
    void SetClip(const QUrl& clip) { _clip = clip; }
    void SetLoop(bool loop) { _loop = loop; }

    /// The volume applies at once, to everything that the source plays.
    void SetVolume(double volume);

    /// Stops what the source plays and starts its clip from the beginning.
    void Play();

    /// Plays `clip` once, at `scale` times the source's volume.
    void PlayOneShot(const QUrl& clip, double scale = 1);

    /// Stops the clip and every one-shot.
    void Stop();

private:
    void Start(const QUrl& clip, double scale, bool loop);

    QUrl _clip;
    bool _loop = false;
    double _volume = 1;
};

} // namespace Engine
