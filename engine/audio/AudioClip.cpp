/*
 * Takes the bytes of a WAV file from the Qt resources, checks the header once on construction and
 * decodes single samples on demand.
 */
#include "engine/audio/AudioClip.h"

#include <QResource>
#include <QtEndian>

#include <stdexcept>

namespace Engine {
namespace {

constexpr qsizetype kChannelsOffset = 22;
constexpr qsizetype kRateOffset = 24;
constexpr qsizetype kBitsOffset = 34;
constexpr qsizetype kDataTagOffset = 36;
constexpr qsizetype kHeaderSize = 44;
constexpr float kFullScale = 32768;

bool IsPlayable(const QByteArray& file) {
    // The size test comes first because the reads below use fixed offsets. It also ensures one
    // whole sample after the header. A file with another chunk before "data" is refused.
    return file.size() > kHeaderSize + 1 && file.startsWith("RIFF") && file.mid(kDataTagOffset, 4) == "data" &&
           qFromLittleEndian<quint16>(file.constData() + kChannelsOffset) == 1 &&
           qFromLittleEndian<quint32>(file.constData() + kRateOffset) == AudioClip::kSampleRate &&
           qFromLittleEndian<quint16>(file.constData() + kBitsOffset) == 16;
}

} // namespace

AudioClip::AudioClip(const QUrl& url) : _file(QResource(url.path()).uncompressedData()) {
    if (!IsPlayable(_file)) {
        throw std::invalid_argument("No playable audio clip at " + url.toString().toStdString());
    }
}

std::size_t AudioClip::Length() const {
    // An odd trailing byte is ignored: 49 bytes leave 5 after the header, which makes 2 samples.
    return static_cast<std::size_t>(_file.size() - kHeaderSize) / sizeof(qint16);
}

float AudioClip::Sample(std::size_t index) const {
    return qFromLittleEndian<qint16>(_file.constData() + kHeaderSize + index * sizeof(qint16)) / kFullScale;
}

} // namespace Engine
