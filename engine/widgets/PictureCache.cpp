#include "engine/widgets/PictureCache.h"

#include "engine/Log.h"
#include "engine/async/Worker.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <future>
#include <memory>
#include <span>

namespace Engine::PictureCache {
namespace {

constexpr qsizetype kKeptOriginals = 400;
constexpr qsizetype kKeptBytes = 32 * 1024 * 1024;
/// Below this many pixels a drawing is painted sooner than a worker starts.
constexpr qint64 kLeastForeseenArea = 300 * 300;

using Key = std::pair<QUrl, std::pair<int, int>>;

/// A drawing or a bitmap; neither when the file could not be read.
struct Original {
    std::unique_ptr<QSvgRenderer> drawing;
    QImage bitmap;

    QSizeF Size() const { return drawing ? drawing->defaultSize() : bitmap.size(); }
};

QString PathOf(const QUrl& source) {
    return source.scheme() == u"qrc" ? u':' + source.path() : source.toLocalFile();
}

Original Read(const QUrl& source) {
    const QString path = PathOf(source);
    if (path.isEmpty() || !QFile::exists(path))
        return {};
    if (path.endsWith(u".svg"))
        return {std::make_unique<QSvgRenderer>(path), {}};
    return {nullptr, QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied)};
}

const Original& OriginalOf(const QUrl& source) {
    static QCache<QUrl, Original> originals(kKeptOriginals);
    if (!originals.contains(source)) {
        originals.insert(source, new Original(Read(source)));
        if (originals[source]->Size().isEmpty())
            Log::Warning("Cannot show the picture {0}", source.toString());
    }
    return *originals[source];
}

QImage Painted(QSvgRenderer& drawing, const QSize& pixels) {
    return PaintedOnBlank(pixels, [&drawing](QPainter& painter) { drawing.render(&painter); });
}

QCache<Key, QImage>& Rendered() {
    static QCache<Key, QImage> rendered(kKeptBytes);
    return rendered;
}

/// What workers paint or have painted, until `Render` takes it.
QHash<Key, std::shared_future<QImage>>& Foreseen() {
    static QHash<Key, std::shared_future<QImage>> foreseen;
    return foreseen;
}

Key KeyOf(const QUrl& source, const QSize& pixels) {
    return {source, {pixels.width(), pixels.height()}};
}

QSize Bounded(const QSize& size) {
    return size.boundedTo({kLargestSide, kLargestSide});
}

/// Null when the worker failed.
QImage TakeForeseen(const Key& key) {
    const std::shared_future<QImage> image = Foreseen().take(key);
    try {
        return image.get();
    } catch (const std::exception&) {
        return {};
    }
}

/// What was painted for a size that the item then left is kept like any other image, and is let go in time.
void KeepFinished() {
    for (auto image = Foreseen().begin(); image != Foreseen().end();) {
        if (image->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++image;
            continue;
        }
        const Key key = image.key();
        const std::shared_future<QImage> finished = *image;
        image = Foreseen().erase(image);
        try {
            if (const QImage& painted = finished.get(); !painted.isNull())
                Rendered().insert(key, new QImage(painted), painted.sizeInBytes());
        } catch (const std::exception&) {
            // Nothing is kept, and a `Render` paints it itself.
        }
    }
}

template <typename Change>
QImage WithEachPixel(QImage image, Change change) {
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel = change(pixel);
    }
    return image;
}

} // namespace

QSizeF NaturalSize(const QUrl& source) {
    return OriginalOf(source).Size();
}

void Foresee(const QUrl& source, const QSize& size) {
    KeepFinished();
    const QSize pixels = Bounded(size);
    const Key key = KeyOf(source, pixels);
    if (qint64(pixels.width()) * pixels.height() < kLeastForeseenArea || Rendered().contains(key) ||
        Foreseen().contains(key) || !OriginalOf(source).drawing)
        return;
    // The worker reads the drawing anew: a renderer keeps state while it paints.
    auto promise = std::make_shared<std::promise<QImage>>();
    Foreseen().insert(key, promise->get_future().share());
    Workers::Start([promise, path = PathOf(source), pixels] {
        QSvgRenderer drawing(path);
        promise->set_value(Painted(drawing, pixels));
    });
}

QImage Render(const QUrl& source, const QSize& size) {
    const QSize pixels = Bounded(size);
    const Key key = KeyOf(source, pixels);
    if (const QImage* known = Rendered()[key])
        return *known;

    const Original& original = OriginalOf(source);
    if (original.Size().isEmpty() || pixels.isEmpty())
        return {};
    QImage image = Foreseen().contains(key) ? TakeForeseen(key) : QImage();
    if (image.isNull()) {
        image = original.drawing ? Painted(*original.drawing, pixels)
                                 : original.bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    Rendered().insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Blank(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Tinted(QImage image, const QColor& color) {
    if (color == Qt::white)
        return image;
    const QRgb tint = qPremultiply(color.rgba());
    return WithEachPixel(std::move(image), [tint](QRgb pixel) {
        return qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                     qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
    });
}

QImage Greyed(QImage image) {
    return WithEachPixel(std::move(image), [](QRgb pixel) {
        const int grey = qGray(pixel);
        return qRgba(grey, grey, grey, qAlpha(pixel));
    });
}

} // namespace Engine::PictureCache
