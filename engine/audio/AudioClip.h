#pragma once

#include <QByteArray>
#include <QUrl>

#include <cstddef>

namespace Engine {

/// The samples of a packed WAV file: 16-bit mono PCM at kSampleRate. Cheap to copy.
class AudioClip {
public:
    static constexpr int kSampleRate = 24000;

    /// Opens a "qrc:" address. Throws when nothing is packed there or the file has another format.
    explicit AudioClip(const QUrl& url);

    std::size_t Length() const;

    /// The sample at `index` (below Length), from -1 to 1.
    float Sample(std::size_t index) const;

private:
    QByteArray _file;
};

} // namespace Engine
