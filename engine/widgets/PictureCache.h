#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QUrl>

/// Turns resources and local files into images of a wanted size, each once. Safe to call from several threads at once.
namespace Engine::PictureCache {

/// The longest side, in pixels, of an image that goes to the screen.
constexpr int kLargestSide = 4096;
/// Below this many pixels a drawing is painted sooner than a worker starts.
constexpr qint64 kLeastForeseenArea = 300 * 300;

/// Gets ready to paint the picture, which is about to be shown, without reading it.
void Expect(const QUrl& source);
/// Empty, with one warning per address, for what cannot be read or lies on the network.
QSizeF NaturalSize(const QUrl& source);
/// The picture stretched to `size`; null when it cannot be read. A drawing that has lately been painted larger, in the
/// same shape, is scaled down from that image rather than painted again.
QImage Render(const QUrl& source, const QSize& size);
/// Starts painting a large drawing at `size` on a worker, so that several paint at once and while the scene is still
/// being built. `Render` of the same picture and size then takes the worker's image, waiting for it if need be.
void Foresee(const QUrl& source, const QSize& size);

QImage Blank(const QSize& size);
/// A blank image of `size` that `paint(QPainter&)` has painted on. An image that was painted on keeps the painter's
/// engine, with its buffers, for as long as it lives; this one is painted through a second image on the same pixels,
/// so that what is kept holds its pixels alone.
template <class Paint>
QImage PaintedOnBlank(const QSize& size, Paint paint) {
    QImage image = Blank(size);
    if (image.isNull())
        return image;
    {
        QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
        QPainter painter(&canvas);
        paint(painter);
    }
    return image;
}
QImage Tinted(QImage image, const QColor& color);
QImage Greyed(QImage image);

} // namespace Engine::PictureCache
