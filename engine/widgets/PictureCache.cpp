#include "engine/widgets/PictureCache.h"

#include "engine/Log.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <span>

namespace Engine::PictureCache {
namespace {

constexpr qsizetype kKeptOriginals = 400;
constexpr qsizetype kKeptBytes = 48 * 1024 * 1024;

/// A drawing or a bitmap; neither when the file could not be read.
struct Original {
    std::unique_ptr<QSvgRenderer> drawing;
    QImage bitmap;

    QSizeF Size() const { return drawing ? drawing->defaultSize() : bitmap.size(); }
};

Original Read(const QUrl& source) {
    const QString path = source.scheme() == u"qrc" ? u':' + source.path() : source.toLocalFile();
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

QImage Render(const QUrl& source, const QSize& size) {
    static QCache<std::pair<QUrl, std::pair<int, int>>, QImage> rendered(kKeptBytes);
    const QSize pixels = size.boundedTo({kLargestSide, kLargestSide});
    const std::pair key{source, std::pair{pixels.width(), pixels.height()}};
    if (const QImage* known = rendered[key])
        return *known;

    const Original& original = OriginalOf(source);
    if (original.Size().isEmpty() || pixels.isEmpty())
        return {};
    QImage image;
    if (original.drawing) {
        image = Blank(pixels);
        QPainter painter(&image);
        original.drawing->render(&painter);
    } else {
        image = original.bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    rendered.insert(key, new QImage(image), image.sizeInBytes());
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
