#include "engine/widgets/PictureCache.h"

#include "engine/Log.h"
#include "engine/async/Worker.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>

namespace Engine::PictureCache {
namespace {

constexpr qsizetype kKeptOriginals = 400;
constexpr qsizetype kKeptSizes = 4096;
constexpr qsizetype kKeptBytes = 32 * 1024 * 1024;
/// A tall drawing is painted in bands of at least this many rows, each on a worker of its own.
constexpr int kLeastBandRows = 256;
constexpr int kMostBands = 4;

using Key = std::pair<QUrl, std::pair<int, int>>;

/// Guards the caches below, never while a picture is painted.
std::mutex g_cacheMutex;

/// A drawing or a bitmap; neither when the file could not be read.
struct Original {
    std::unique_ptr<QSvgRenderer> drawing;
    QImage bitmap;
    /// A renderer keeps state while it paints, so a drawing paints on one thread at a time.
    std::mutex painting;

    QSizeF Size() const { return drawing ? drawing->defaultSize() : bitmap.size(); }
};

QString PathOf(const QUrl& source) {
    return source.scheme() == u"qrc" ? u':' + source.path() : source.toLocalFile();
}

bool IsDrawing(const QString& path) {
    return path.endsWith(u".svg");
}

/// A whole number of pixels, as a drawing's root states its width or height without a unit.
std::optional<int> PlainPixels(QStringView length) {
    if (length.isEmpty() || !std::ranges::all_of(length, [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool read = false;
    const int pixels = length.toInt(&read);
    return read && pixels > 0 ? std::optional(pixels) : std::nullopt;
}

/// The size that the drawing's root element states in whole pixels, read from its first bytes; none when it states it
/// in any other way, which only a renderer reading the whole drawing tells.
std::optional<QSizeF> StatedSize(const QString& path) {
    QFile file(path);
    if (!IsDrawing(path) || !file.open(QFile::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    }
    if (xml.hasError() || xml.name() != u"svg")
        return std::nullopt;
    const QXmlStreamAttributes root = xml.attributes();
    const std::optional<int> width = PlainPixels(root.value(QLatin1StringView("width")));
    const std::optional<int> height = PlainPixels(root.value(QLatin1StringView("height")));
    if (!width || !height)
        return std::nullopt;
    return QSizeF(*width, *height);
}

std::shared_ptr<Original> Read(const QUrl& source) {
    auto original = std::make_shared<Original>();
    const QString path = PathOf(source);
    if (path.isEmpty() || !QFile::exists(path))
        return original;
    if (IsDrawing(path))
        original->drawing = std::make_unique<QSvgRenderer>(path);
    else
        original->bitmap = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return original;
}

/// Held by a `shared_ptr`, so that one thread may paint it while another lets it go from the cache.
std::shared_ptr<Original> OriginalOf(const QUrl& source) {
    static QCache<QUrl, std::shared_ptr<Original>> originals(kKeptOriginals);
    {
        const std::lock_guard lock(g_cacheMutex);
        if (const auto* known = originals[source])
            return *known;
    }
    // Read outside the lock: two threads may read one file, and the later keeps its own.
    std::shared_ptr<Original> read = Read(source);
    if (read->Size().isEmpty())
        Log::Warning("Cannot show the picture {0}", source.toString());
    const std::lock_guard lock(g_cacheMutex);
    originals.insert(source, new std::shared_ptr<Original>(read));
    return read;
}

int BandsOf(const QSize& pixels) {
    return std::clamp(pixels.height() / kLeastBandRows, 1, kMostBands);
}

/// Paints one band of the drawing into the rows of `image` that it covers. Bands write apart, on any thread, once
/// the image holds its own pixels.
void PaintBand(QSvgRenderer& drawing, const QImage& image, uchar* pixels, int band) {
    const int top = image.height() * band / BandsOf(image.size());
    const int bottom = image.height() * (band + 1) / BandsOf(image.size());
    QImage rows(pixels + top * image.bytesPerLine(), image.width(), bottom - top, image.bytesPerLine(), image.format());
    QPainter painter(&rows);
    painter.translate(0, -top);
    drawing.render(&painter, QRectF(image.rect()));
}

/// Paints band by band, so that a picture comes out the same whether workers paint it or not.
QImage Painted(QSvgRenderer& drawing, const QSize& pixels) {
    QImage image = Blank(pixels);
    uchar* own = image.bits();
    for (int band = 0; band < BandsOf(pixels); ++band)
        PaintBand(drawing, image, own, band);
    return image;
}

QImage Painted(Original& original, const QSize& pixels) {
    if (!original.drawing)
        return original.bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::lock_guard lock(original.painting);
    return Painted(*original.drawing, pixels);
}

/// What the workers share while they paint the bands of one picture.
struct Painting {
    QImage image;
    uchar* pixels;
    std::atomic<int> left;
    std::atomic<bool> failed = false;
    std::promise<QImage> done;
};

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

/// Null when no worker paints it or the worker failed.
QImage TakeForeseen(const Key& key) {
    std::shared_future<QImage> image;
    {
        const std::lock_guard lock(g_cacheMutex);
        image = Foreseen().take(key);
    }
    if (!image.valid())
        return {};
    try {
        return image.get();
    } catch (const std::exception&) {
        return {};
    }
}

/// What was painted for a size that the item then left is kept like any other image, and is let go in time. Called
/// with the caches locked.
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
    static QCache<QUrl, QSizeF> known(kKeptSizes);
    {
        const std::lock_guard lock(g_cacheMutex);
        if (const QSizeF* size = known[source])
            return *size;
    }
    // Most drawings state their size in their root element, and reading the whole drawing to learn it would cost as
    // much as painting it.
    const std::optional<QSizeF> stated = StatedSize(PathOf(source));
    const QSizeF size = stated ? *stated : OriginalOf(source)->Size();
    const std::lock_guard lock(g_cacheMutex);
    known.insert(source, new QSizeF(size));
    return size;
}

void Foresee(const QUrl& source, const QSize& size) {
    const QSize pixels = Bounded(size);
    const Key key = KeyOf(source, pixels);
    if (qint64(pixels.width()) * pixels.height() < kLeastForeseenArea || !IsDrawing(PathOf(source)) ||
        NaturalSize(source).isEmpty())
        return;
    const std::lock_guard lock(g_cacheMutex);
    KeepFinished();
    if (Rendered().contains(key) || Foreseen().contains(key))
        return;
    auto painting = std::make_shared<Painting>();
    painting->image = Blank(pixels);
    painting->pixels = painting->image.bits();
    painting->left = BandsOf(pixels);
    Foreseen().insert(key, painting->done.get_future().share());
    for (int band = 0; band < BandsOf(pixels); ++band) {
        // Each worker reads the drawing anew: a renderer keeps state while it paints.
        Workers::Start([painting, path = PathOf(source), band] {
            try {
                QSvgRenderer drawing(path);
                PaintBand(drawing, painting->image, painting->pixels, band);
            } catch (...) {
                painting->failed = true;
            }
            if (--painting->left > 0)
                return;
            if (painting->failed)
                painting->done.set_exception(std::make_exception_ptr(std::runtime_error("A band was not painted.")));
            else
                painting->done.set_value(painting->image);
        });
    }
}

QImage Render(const QUrl& source, const QSize& size) {
    const QSize pixels = Bounded(size);
    const Key key = KeyOf(source, pixels);
    {
        const std::lock_guard lock(g_cacheMutex);
        if (const QImage* known = Rendered()[key])
            return *known;
    }

    if (pixels.isEmpty() || NaturalSize(source).isEmpty())
        return {};
    // What a worker painted needs no reading of the drawing here.
    QImage image = TakeForeseen(key);
    if (image.isNull())
        image = Painted(*OriginalOf(source), pixels);
    const std::lock_guard lock(g_cacheMutex);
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
