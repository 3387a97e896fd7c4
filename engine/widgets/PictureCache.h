#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>

/// Turns resources and local files into images of a wanted size, each once. Main thread only.
namespace Engine::PictureCache {

/// The longest side, in pixels, of an image that goes to the screen.
constexpr int kLargestSide = 4096;

/// Empty, with one warning per address, for what cannot be read or lies on the network.
QSizeF NaturalSize(const QUrl& source);
/// The picture stretched to `size`; null when it cannot be read.
QImage Render(const QUrl& source, const QSize& size);

QImage Blank(const QSize& size);
QImage Tinted(QImage image, const QColor& color);
QImage Greyed(QImage image);

} // namespace Engine::PictureCache
