#pragma once

#include <QByteArray>
#include <QImage>

/// PNG and JPEG data from outside the game. The content decides the format; no other format is read.
namespace Platform::Pictures {

constexpr int kMaxSide = 4096;

/// The size that the data declares, without decoding it; invalid when it is no picture.
QSize SizeOf(const QByteArray& bytes);

/// A null image when the data is no picture, or is wider or higher than `maxSide`.
QImage Decode(const QByteArray& bytes, int maxSide = kMaxSide);

/// Throws `std::runtime_error` when the file is unreadable, no regular file, or far too large to be a picture.
QByteArray ReadFile(const QString& path);

} // namespace Platform::Pictures
