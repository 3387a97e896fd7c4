#include "engine/widgets/PictureCache.h"

#include "engine/Log.h"
#include "engine/async/Worker.h"
#include "engine/widgets/CacheFill.h"
#include "engine/widgets/Rsvg.h"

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
/// librsvg keeps the whole tree of a drawing that it has read, some 0.3 MB for one of the system's flags: the few used
/// last are kept, so that a flag shown at several sizes at once is read once.
constexpr qsizetype kKeptOutsideDrawings = 8;
constexpr qsizetype kKeptSizes = 4096;
constexpr qsizetype kKeptBytes = 24 * 1024 * 1024;
/// A drawing that has been painted larger is scaled down from that image, which costs a fraction of painting it, unless
/// the larger image holds more than this many times the pixels.
constexpr qint64 kMostScaledDownArea = 8;
/// The sizes that are remembered of one drawing, to find a larger image among them.
constexpr qsizetype kKeptSizesPerDrawing = 8;
/// A tall drawing is painted in bands of at least this many rows, each on a worker of its own.
constexpr int kLeastBandRows = 256;
constexpr int kMostBands = 4;

using Key = std::pair<QUrl, std::pair<int, int>>;

/// Guards the caches below, never while a picture is painted.
std::mutex g_cacheMutex;

QString PathOf(const QUrl& source) {
    return source.scheme() == u"qrc" ? u':' + source.path() : source.toLocalFile();
}

bool IsDrawing(const QString& path) {
    return path.endsWith(u".svg");
}

/// Our own art, in the resources, is SVG Tiny without clip paths or masks, which Qt SVG paints quickly and as meant.
/// Any other drawing, such as a flag of the system's, may use what Qt SVG 6.4 misdraws: librsvg paints it.
bool IsOurArt(const QString& path) {
    return path.startsWith(u':');
}

/// A drawing read from a file, painted by Qt SVG or by librsvg.
class Drawing {
public:
    /// Null when the file cannot be read.
    static std::unique_ptr<Drawing> Read(const QString& path) {
        QFile file(path);
        if (!file.open(QFile::ReadOnly))
            return nullptr;
        auto drawing = std::unique_ptr<Drawing>(new Drawing);
        const QByteArray svg = file.readAll();
        if (!IsOurArt(path) && Rsvg::Available()) {
            drawing->_rsvg = std::make_unique<Rsvg::Document>(svg);
            drawing->_size = drawing->_rsvg->Size();
        } else {
            drawing->_qt = std::make_unique<QSvgRenderer>(svg);
            drawing->_size = drawing->_qt->defaultSize();
        }
        return drawing;
    }

    QSizeF Size() const { return _size; }

    /// Paints the drawing stretched over an image of `whole` pixels into `rows`, which hold that image's rows from
    /// `top` down. A renderer of Qt's keeps state while it paints, so one drawing paints on one thread at a time.
    void Paint(QImage& rows, const QSize& whole, int top) {
        if (_rsvg) {
            // What librsvg cannot read paints nothing, as with Qt SVG.
            _rsvg->Paint(rows, whole, top);
            return;
        }
        QPainter painter(&rows);
        painter.translate(0, -top);
        _qt->render(&painter, QRectF(QPointF(), whole));
    }

private:
    Drawing() = default;

    std::unique_ptr<QSvgRenderer> _qt;
    std::unique_ptr<Rsvg::Document> _rsvg;
    QSizeF _size;
};

/// A drawing or a bitmap; neither when the file could not be read.
struct Original {
    std::unique_ptr<Drawing> drawing;
    QImage bitmap;
    /// A drawing paints on one thread at a time.
    std::mutex painting;

    QSizeF Size() const { return drawing ? drawing->Size() : bitmap.size(); }
};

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
        original->drawing = Drawing::Read(path);
    else
        original->bitmap = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return original;
}

/// Held by a `shared_ptr`, so that one thread may paint it while another lets it go from the cache.
std::shared_ptr<Original> OriginalOf(const QUrl& source) {
    static QCache<QUrl, std::shared_ptr<Original>> ours(kKeptOriginals);
    static QCache<QUrl, std::shared_ptr<Original>> outside(kKeptOutsideDrawings);
    [[maybe_unused]] static const bool registered =
        (CacheFill::Register("drawings read, entries", CacheFill::CostUnder(ours, g_cacheMutex), kKeptOriginals),
         CacheFill::Register("outside drawings read, entries", CacheFill::CostUnder(outside, g_cacheMutex),
                             kKeptOutsideDrawings),
         true);
    const QString path = PathOf(source);
    auto& originals = IsDrawing(path) && !IsOurArt(path) ? outside : ours;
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

/// A drawing that librsvg paints is painted whole: its gradients come out a shade apart where a band starts.
int BandsOf(const QString& path, const QSize& pixels) {
    return IsOurArt(path) ? std::clamp(pixels.height() / kLeastBandRows, 1, kMostBands) : 1;
}

/// Paints one of `bands` bands of the drawing into the rows of `image` that it covers. Bands write apart, on any
/// thread, once the image holds its own pixels.
void PaintBand(Drawing& drawing, const QImage& image, uchar* pixels, int band, int bands) {
    const int top = image.height() * band / bands;
    const int bottom = image.height() * (band + 1) / bands;
    QImage rows(pixels + top * image.bytesPerLine(), image.width(), bottom - top, image.bytesPerLine(), image.format());
    drawing.Paint(rows, image.size(), top);
}

/// Paints band by band, so that a picture comes out the same whether workers paint it or not.
QImage Painted(Drawing& drawing, const QSize& pixels, int bands) {
    QImage image = Blank(pixels);
    uchar* own = image.bits();
    for (int band = 0; band < bands; ++band)
        PaintBand(drawing, image, own, band, bands);
    return image;
}

QImage Painted(Original& original, const QString& path, const QSize& pixels) {
    if (!original.drawing)
        return original.bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::lock_guard lock(original.painting);
    return Painted(*original.drawing, pixels, BandsOf(path, pixels));
}

/// What the workers share while they paint the bands of one picture.
struct Painting {
    QImage image;
    uchar* pixels;
    std::atomic<int> left;
    std::atomic<bool> failed = false;
    std::promise<QImage> done;
};

Key KeyOf(const QUrl& source, const QSize& pixels) {
    return {source, {pixels.width(), pixels.height()}};
}

QHash<QUrl, QList<QSize>>& RenderedSizes();
QHash<Key, std::shared_future<QImage>>& Foreseen();

QCache<Key, QImage>& Rendered() {
    static QCache<Key, QImage> rendered(kKeptBytes);
    [[maybe_unused]] static const bool registered = [] {
        CacheFill::Register("drawings at a size", CacheFill::CostUnder(rendered, g_cacheMutex), kKeptBytes);
        CacheFill::Register("drawings with sizes known, entries", CacheFill::SizeUnder(RenderedSizes(), g_cacheMutex),
                            0);
        CacheFill::Register("drawings foreseen, entries", CacheFill::SizeUnder(Foreseen(), g_cacheMutex), 0);
        return true;
    }();
    return rendered;
}

/// The sizes at which each drawing was last painted and kept in `Rendered`, the latest first; some may have been let go
/// since. An image scaled from another is no finer copy of anything.
QHash<QUrl, QList<QSize>>& RenderedSizes() {
    static QHash<QUrl, QList<QSize>> sizes;
    return sizes;
}

/// Called with the caches locked.
void Keep(const Key& key, const QImage& image, bool painted) {
    Rendered().insert(key, new QImage(image), image.sizeInBytes());
    if (!painted || image.isNull() || !IsDrawing(PathOf(key.first)))
        return;
    QList<QSize>& sizes = RenderedSizes()[key.first];
    const QSize size(key.second.first, key.second.second);
    sizes.removeOne(size);
    sizes.prepend(size);
    if (sizes.size() > kKeptSizesPerDrawing)
        sizes.removeLast();
}

/// Whether `larger` shows the whole of a drawing that is also to be shown at `pixels`, only more finely.
bool IsFinerCopy(const QSize& larger, const QSize& pixels) {
    if (larger.width() < pixels.width() || larger.height() < pixels.height() || larger == pixels ||
        qint64(larger.width()) * larger.height() > kMostScaledDownArea * pixels.width() * pixels.height())
        return false;
    // Within a pixel of the same shape, as sizes rounded from one drawing's are.
    const double height = double(larger.height()) * pixels.width() / larger.width();
    return std::abs(height - pixels.height()) <= 1;
}

/// The smallest image kept of the drawing that is a finer copy of it at `pixels`; null without one. Called with the
/// caches locked.
QImage FinerCopy(const QUrl& source, const QSize& pixels) {
    const auto sizes = RenderedSizes().find(source);
    if (sizes == RenderedSizes().end())
        return {};
    QImage finest;
    for (auto size = sizes->begin(); size != sizes->end();) {
        const QImage* kept = Rendered()[KeyOf(source, *size)];
        if (!kept) {
            size = sizes->erase(size);
            continue;
        }
        if (IsFinerCopy(*size, pixels) && (finest.isNull() || kept->width() < finest.width()))
            finest = *kept;
        ++size;
    }
    if (sizes->isEmpty())
        RenderedSizes().erase(sizes);
    return finest;
}

/// What workers paint or have painted, until `Render` takes it.
QHash<Key, std::shared_future<QImage>>& Foreseen() {
    static QHash<Key, std::shared_future<QImage>> foreseen;
    return foreseen;
}

QSize Bounded(const QSize& size) {
    return size.boundedTo({kLargestSide, kLargestSide});
}

/// Null when the painting failed.
QImage Awaited(const std::shared_future<QImage>& painting) {
    try {
        return painting.get();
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
                Keep(key, painted, true);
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

void Expect(const QUrl& source) {
    if (const QString path = PathOf(source); IsDrawing(path) && !IsOurArt(path))
        Rsvg::LoadAhead();
}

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
    if (Rendered().contains(key) || Foreseen().contains(key) || !FinerCopy(source, pixels).isNull())
        return;
    auto painting = std::make_shared<Painting>();
    painting->image = Blank(pixels);
    painting->pixels = painting->image.bits();
    const int bands = BandsOf(PathOf(source), pixels);
    painting->left = bands;
    Foreseen().insert(key, painting->done.get_future().share());
    for (int band = 0; band < bands; ++band) {
        // Each worker reads our art anew, as a renderer of Qt's keeps state while it paints; librsvg's drawings,
        // painted whole and dearer to read than to paint, are painted from the one kept, a thread at a time.
        Workers::Start([painting, source, path = PathOf(source), band, bands] {
            try {
                if (!IsOurArt(path)) {
                    const std::shared_ptr<Original> original = OriginalOf(source);
                    if (!original->drawing)
                        throw std::runtime_error("The drawing cannot be read.");
                    const std::lock_guard lock(original->painting);
                    PaintBand(*original->drawing, painting->image, painting->pixels, band, bands);
                } else {
                    const std::unique_ptr<Drawing> drawing = Drawing::Read(path);
                    if (!drawing)
                        throw std::runtime_error("The drawing cannot be read.");
                    PaintBand(*drawing, painting->image, painting->pixels, band, bands);
                }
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

    // Items that show one drawing at one size come due together and paint on several threads at once: the first
    // paints it, and the others wait for its image as for a worker's.
    std::promise<QImage> painting;
    std::shared_future<QImage> underWay;
    QImage finer;
    {
        const std::lock_guard lock(g_cacheMutex);
        if (const QImage* known = Rendered()[key])
            return *known;
        underWay = Foreseen().value(key);
        if (!underWay.valid() && IsDrawing(PathOf(source)))
            finer = FinerCopy(source, pixels);
        if (!underWay.valid() && finer.isNull())
            Foreseen().insert(key, painting.get_future().share());
    }
    const bool paints = !underWay.valid() && finer.isNull();
    QImage image = underWay.valid() ? Awaited(underWay)
                   : finer.isNull() ? QImage()
                                    : finer.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        image = Painted(*OriginalOf(source), PathOf(source), pixels);
    {
        const std::lock_guard lock(g_cacheMutex);
        Foreseen().remove(key);
        Keep(key, image, finer.isNull());
    }
    if (paints)
        painting.set_value(image);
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
