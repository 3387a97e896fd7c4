#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>

/// Turns resources and local files into images of a wanted size, each once. Safe to call from several threads at once.
namespace Engine::PictureCache {

/// The longest side, in pixels, of an image that goes to the screen.
constexpr int kLargestSide = 4096;

/// Empty, with one warning per address, for what cannot be read or lies on the network.
QSizeF NaturalSize(const QUrl& source);
/// The picture stretched to `size`; null when it cannot be read.
QImage Render(const QUrl& source, const QSize& size);
/// Starts painting a large drawing at `size` on a worker, so that several paint at once and while the scene is still
/// being built. `Render` of the same picture and size then takes the worker's image, waiting for it if need be.
void Foresee(const QUrl& source, const QSize& size);

QImage Blank(const QSize& size);
QImage Tinted(QImage image, const QColor& color);
QImage Greyed(QImage image);

} // namespace Engine::PictureCache
