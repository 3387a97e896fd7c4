/*
 * Reads pictures that come from outside the game. The signature at the start of the data picks the
 * PNG or the JPEG reader, and other data yields a default-constructed result. `Decode` asks
 * `SizeOf` first, so pixels are decoded only when the declared sides are within the limit.
 */
#include "platform/device/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <stdexcept>

namespace Platform::Pictures {
namespace {

/// Runs `read` on a reader that is tied to the format of the data's signature.
template <typename Read>
auto WithReader(const QByteArray& bytes, Read read) {
    using Result = std::invoke_result_t<Read, QImageReader&>;

    const bool isPng = bytes.startsWith("\x89PNG\r\n\x1a\n");
    if (!isPng && !bytes.startsWith("\xff\xd8\xff"))
        return Result();

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    // Otherwise the reader could turn to another format's handler when the content does not match.
    reader.setAutoDetectImageFormat(false);
    return read(reader);
}

} // namespace

QSize SizeOf(const QByteArray& bytes) {
    return WithReader(bytes, [](QImageReader& reader) { return reader.size(); });
}

QImage Decode(const QByteArray& bytes, int maxSide) {
    const QSize size = SizeOf(bytes);
    // `isEmpty` covers an invalid size as well as a zero side. With a limit of 4096, 4096 x 4096
    // passes and 4097 x 1 does not.
    if (size.isEmpty() || size.width() > maxSide || size.height() > maxSide)
        return {};
    return WithReader(bytes, [](QImageReader& reader) { return reader.read(); });
}

QByteArray ReadFile(const QString& path) {
    constexpr qint64 kMaxFileBytes = qint64{64} * 1024 * 1024;

    // Checked before opening, because a pipe or a device could block the read or have no
    // meaningful size.
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("Not a regular file");
    QFile file(path);
    if (file.size() > kMaxFileBytes)
        throw std::runtime_error("The file is too large");
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());

    QByteArray bytes = file.readAll();
    // `readAll` returns what it got even after an error, so a partial file would otherwise look
    // complete.
    if (file.error() != QFile::NoError)
        throw std::runtime_error(file.errorString().toStdString());
    return bytes;
}

} // namespace Platform::Pictures
