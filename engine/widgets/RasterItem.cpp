#include "engine/widgets/RasterItem.h"

#include "engine/Guard.h"
#include "engine/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Presence.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollView.h"

#include <QElapsedTimer>
#include <QHash>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <latch>
#include <memory>

namespace Engine {
namespace {

/// Small images are painted at twice the screen's resolution, which keeps them sharp between whole pixels.
constexpr double kOversampling = 2;
constexpr double kLargestOversampledArea = 400 * 400;
/// A smaller enlargement is a passing bounce, and not worth a finer image.
constexpr double kLastingEnlargement = 1.3;
/// How far outlines, shadows and tall letters may reach beyond an item's rectangle.
constexpr double kOverhang = 64;

const ScrollView* EnclosingScrollView(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (const auto* view = qobject_cast<const ScrollView*>(item))
            return view->Viewport() && view->Viewport()->clip() ? view : nullptr;
    }
    return nullptr;
}

bool IsScrolledOutOfView(const QQuickItem* item) {
    const ScrollView* view = EnclosingScrollView(item);
    const QRectF reach = item->boundingRect().adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
    return view && !item->mapRectToItem(view, reach).intersects(view->boundingRect());
}

bool CoversEveryPixel(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

/// The same pixels without alpha. An opaque pixel is laid out alike in both formats, so the bytes are shared, and kept
/// for as long as the texture holds them: a converted copy of a full-screen image took several milliseconds.
QImage WithoutAlpha(const QImage& image) {
    auto* kept = new QImage(image);
    return QImage(
        kept->constBits(), kept->width(), kept->height(), kept->bytesPerLine(), QImage::Format_RGB32,
        [](void* info) { delete static_cast<QImage*>(info); }, kept);
}

/// Items that show the same image share one texture, which lasts as long as one of them does. An image without a
/// see-through pixel makes a texture without alpha, which the renderer draws in its opaque pass: it hides what lies
/// beneath it there instead of being blended over it.
std::shared_ptr<QSGTexture> TextureOf(const QImage& image, QQuickWindow* window) {
    using Key = std::pair<QQuickWindow*, qint64>;
    static auto& textures = *new QHash<Key, std::weak_ptr<QSGTexture>>; // Outlives every window.
    const Key key{window, image.cacheKey()};
    if (auto shared = textures.value(key).lock())
        return shared;
    const QImage uploaded = image.hasAlphaChannel() && CoversEveryPixel(image) ? WithoutAlpha(image) : image;
    std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(uploaded, QQuickWindow::TextureCanUseAtlas),
                                        [key](QSGTexture* unused) {
                                            textures.remove(key);
                                            delete unused;
                                        });
    textures.insert(key, texture);
    return texture;
}

class RasterNode : public QSGOpacityNode {
public:
    explicit RasterNode(QQuickWindow* window) : _quad(window->createImageNode()) {
        _quad->setFiltering(QSGTexture::Linear);
        appendChildNode(_quad);
    }

    /// `pixels` is the size of the image that `texture` was made from.
    void Show(QSGTexture* texture, const QSize& pixels, const QRectF& area, const QRectF& crop) {
        const auto cropped = [&crop](const QRectF& whole) {
            return QRectF(whole.x() + crop.x() * whole.width(), whole.y() + crop.y() * whole.height(),
                          crop.width() * whole.width(), crop.height() * whole.height());
        };
        if (_quad->texture() != texture)
            _quad->setTexture(texture);
        _quad->setRect(cropped(area));
        _quad->setSourceRect(cropped(QRectF(QPointF(), pixels)));
    }

private:
    QSGImageNode* _quad;
};

} // namespace

/// Paints the items of a window that come due in one frame, just before the frame is drawn: all layouts have run, so
/// sizes are final and a list paints only the rows in view. A large batch is shared between the main thread and a few
/// pool threads while the main thread waits for them all, so that no item changes while it is painted and each image
/// shows in the frame it is due in, as if painted on the main thread alone.
class DueImages : public QObject {
public:
    static DueImages& Of(QQuickWindow* window) {
        static const QString kName = QStringLiteral("DueImages");
        if (auto* known = window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
            return *static_cast<DueImages*>(known);
        return *new DueImages(window, kName);
    }

    /// The pool's threads end with the window that they paint for, and with them what each thread keeps, such as its
    /// fonts.
    ~DueImages() override { Helpers().waitForDone(); }

    void Add(RasterItem* item) {
        item->_due = true;
        if (!std::exchange(item->_queued, true))
            _due.emplace_back(item);
    }

    void AddPage(QQuickItem* page) {
        if (std::ranges::find(_pagesAhead, QPointer(page)) == _pagesAhead.end())
            _pagesAhead.emplace_back(page);
    }

    void AddMaking(QObject* owner, std::function<QQuickItem*()> make) { _makings.push_back({owner, std::move(make)}); }

private:
    /// A smaller batch paints sooner than pool threads are woken, and each helper takes at least this many images.
    static constexpr std::size_t kImagesPerHelper = 6;
    static constexpr int kMostHelpers = 3;
    /// A frame whose own work has taken longer than this is no quiet one, and paints nothing ahead.
    static constexpr qint64 kQuietMilliseconds = 12;
    /// A quiet frame's batch is filled up to this many with images painted ahead, and each further batch painted ahead
    /// holds as many: a few milliseconds' work for the main thread and two helpers.
    static constexpr std::size_t kImagesAheadPerFrame = 2 * kImagesPerHelper;

    struct Job {
        RasterItem* item;
        double pixelsPerUnit;
        RasterItem::Raster raster;
    };

    struct Making {
        QPointer<QObject> owner;
        std::function<QQuickItem*()> make;
    };

    DueImages(QQuickWindow* window, const QString& name) : QObject(window), _window(window) {
        setObjectName(name);
        connect(window, &QQuickWindow::beforeSynchronizing, this, &DueImages::PaintDue);
        // Until the scene that shows has drawn a frame, the process is still busy starting it, and the threads of a
        // pool would only compete with that work.
        connect(window, &QQuickWindow::afterRendering, this, [this] {
            _drawn = true;
            _drawnScene = Scenes::ActiveRoot();
        });
        // The frame's own work starts once the last one is on the screen.
        connect(window, &QQuickWindow::frameSwapped, this, [this] { _sinceDrawn.start(); });
        connect(&Runtime::Current(), &Runtime::frameStarted, this, &DueImages::MakeDue);
    }

    /// The pool's threads last as long as the window, however long it waits between bursts: each keeps the fonts that
    /// it has loaded, which a new thread would load again, at every size, in the first frame that it paints.
    static QThreadPool& Helpers() {
        static QThreadPool& pool = []() -> QThreadPool& {
            auto& made = *new QThreadPool; // Outlives every window.
            made.setMaxThreadCount(kMostHelpers);
            made.setExpiryTimeout(-1);
            return made;
        }();
        return pool;
    }

    void PaintDue() {
        std::vector<Job> jobs;
        std::vector<QPointer<RasterItem>> waiting;
        for (const QPointer<RasterItem>& item : std::exchange(_due, {})) {
            if (!item)
                continue;
            item->_queued = false;
            if (!item->_due)
                continue;
            if (item->window() != _window || !IsShown(item)) {
                item->updatePolish();
            } else if (IsScrolledOutOfView(item)) {
                item->_queued = true;
                waiting.push_back(item);
            } else {
                item->_due = false;
                item->_stale = false;
                jobs.push_back({item, item->size().isEmpty() ? 0 : item->PixelsPerUnit(), {}});
            }
        }
        waiting.insert(waiting.end(), _due.begin(), _due.end());
        _due = std::move(waiting);

        const bool quiet = IsQuiet();
        _idle = quiet && jobs.empty() && _pagesAhead.empty();
        if (jobs.size() < kImagesAheadPerFrame && quiet)
            JobsAhead(jobs);
        PaintAndShow(jobs);
        // A frame that is still quiet once its batch is painted paints another ahead, and so on while it stays quiet:
        // its work stays within one batch of a quiet frame's, and a page opened soon after the start finds more ready.
        while (!_pagesAhead.empty() && IsQuiet()) {
            std::vector<Job> ahead;
            JobsAhead(ahead);
            if (ahead.empty())
                break;
            PaintAndShow(ahead);
        }
    }

    /// One making a frame, and only after a frame that had nothing to paint, so that what is made is painted ahead
    /// before the next is made.
    void MakeDue() {
        if (!std::exchange(_idle, false))
            return;
        while (!_makings.empty()) {
            Making making = std::move(_makings.front());
            _makings.erase(_makings.begin());
            if (!making.owner)
                continue;
            QQuickItem* page = nullptr;
            Guard([&making, &page] { page = making.make(); });
            if (page)
                AddPage(page);
            return;
        }
    }

    void PaintAndShow(std::vector<Job>& jobs) const {
        Paint(jobs);
        for (Job& job : jobs)
            job.item->TakeRaster(std::move(job.raster));
    }

    /// Until the scene on screen has drawn its first frame, the process is busy starting it and no frame is quiet.
    bool IsQuiet() const {
        return !IsStarting() && _sinceDrawn.isValid() && _sinceDrawn.elapsed() < kQuietMilliseconds;
    }

    bool IsStarting() const { return !_drawn || _drawnScene != Scenes::ActiveRoot(); }

    /// Whether a hidden item would be painted as soon as its page shows.
    bool WantedAhead(const RasterItem* item) const {
        return item->_stale && !item->HasLook() && item->isVisible() && item->window() == _window &&
               !item->size().isEmpty() && !IsShown(item) && !IsScrolledOutOfView(item);
    }

    void CollectAhead(QQuickItem* item, std::vector<Job>& jobs) const {
        if (jobs.size() >= kImagesAheadPerFrame || !item->isVisible())
            return;
        if (auto* raster = qobject_cast<RasterItem*>(item); raster && WantedAhead(raster)) {
            raster->_due = false;
            raster->_stale = false;
            jobs.push_back({raster, raster->PixelsPerUnit(), {}});
        }
        for (QQuickItem* child : item->childItems())
            CollectAhead(child, jobs);
    }

    void JobsAhead(std::vector<Job>& jobs) {
        while (!_pagesAhead.empty() && jobs.size() < kImagesAheadPerFrame) {
            const std::size_t before = jobs.size();
            if (_pagesAhead.front())
                CollectAhead(_pagesAhead.front(), jobs);
            // A page that leaves the batch short has nothing more to paint.
            if (jobs.size() < kImagesAheadPerFrame || jobs.size() == before)
                _pagesAhead.erase(_pagesAhead.begin());
        }
    }

    void Paint(std::vector<Job>& jobs) const {
        std::atomic<std::size_t> next = 0;
        const auto paintSome = [&jobs, &next] {
            for (std::size_t index = next++; index < jobs.size(); index = next++) {
                Job& job = jobs[index];
                if (job.pixelsPerUnit > 0)
                    Guard([&job] { job.raster = job.item->Paint(job.pixelsPerUnit); });
            }
        };
        const int helpers = IsStarting() ? 0 : int(std::min<std::size_t>(kMostHelpers, jobs.size() / kImagesPerHelper));
        std::latch done(helpers);
        for (int helper = 0; helper < helpers; ++helper) {
            Helpers().start([&paintSome, &done] {
                paintSome();
                done.count_down();
            });
        }
        paintSome();
        done.wait();
    }

    QQuickWindow* _window;
    std::vector<QPointer<RasterItem>> _due;
    std::vector<QPointer<QQuickItem>> _pagesAhead;
    std::vector<Making> _makings;
    /// The last frame was quiet and had nothing to paint.
    bool _idle = false;
    QElapsedTimer _sinceDrawn;
    bool _drawn = false;
    QPointer<QQuickItem> _drawnScene;
};

void RasterItem::PaintAhead(QQuickItem* page) {
    if (page && page->window())
        DueImages::Of(page->window()).AddPage(page);
}

void RasterItem::MakeAhead(QObject* owner, std::function<QQuickItem*()> make) {
    if (QQuickWindow* window = Runtime::Current().Window())
        DueImages::Of(window).AddMaking(owner, std::move(make));
}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(Runtime::Current().Canvas(), &QQuickItem::scaleChanged, this, &RasterItem::Invalidate);
}

void RasterItem::Invalidate() {
    _stale = true;
    _recoloured = false;
    PolishIfStale();
}

void RasterItem::SetColor(const QColor& color) {
    if (color == _color)
        return;
    if (color.rgb() != _color.rgb()) {
        const bool recoloured = _recoloured || (!_stale && HasLook());
        Invalidate();
        _recoloured = recoloured;
    }
    _color = color;
    update();
    emit colorChanged();
}

void RasterItem::SetAlpha(double alpha) {
    QColor color = _color;
    color.setAlphaF(float(Fraction(alpha)));
    SetColor(color);
}

void RasterItem::SetRasterCrop(const QRectF& crop) {
    _crop = crop;
    update();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
        Invalidate();
    else if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        PolishIfStale();
}

void RasterItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Invalidate();
}

void RasterItem::PolishIfStale() {
    if (!_stale || !isVisible())
        return;
    polish();
    if (!HasLook())
        Foresee();
}

std::optional<double> RasterItem::ForeseenPixelsPerUnit() const {
    if (!window() || size().isEmpty() || !IsShown(this) || IsScrolledOutOfView(this))
        return std::nullopt;
    return PixelsPerUnit();
}

void RasterItem::updatePolish() {
    disconnect(_reveal);
    _due = false;
    if (!_stale || !isVisible() || !window())
        return;
    if (!IsShown(this)) {
        _reveal = connect(Presence::Of(this), &Presence::shownChanged, this, &RasterItem::PolishIfStale);
        return;
    }
    DueImages::Of(window()).Add(this);
    window()->update();
}

void RasterItem::TakeRaster(Raster raster) {
    _raster = std::move(raster);
    _rasterTaken = true;
    update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (std::exchange(_rasterTaken, false)) {
        // The texture holds what shows; the image, unless a cache or an equal item keeps it too, would only be a
        // second copy.
        _texture = _raster.image.isNull() ? nullptr : TextureOf(_raster.image, window());
        _texturePixels = _raster.image.size();
        _raster.image = QImage();
    }
    if (!_texture || _crop.isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<RasterNode*>(oldNode) : new RasterNode(window());
    node->setOpacity(_color.alphaF());
    node->Show(_texture.get(), _texturePixels, _raster.area, _crop);
    return node;
}

void RasterItem::releaseResources() {
    QQuickItem::releaseResources();
    // The item leaves its window, and is polished again once it is in one.
    ReleaseTexture();
}

void RasterItem::invalidateSceneGraph() {
    ReleaseTexture();
    PolishIfStale();
}

void RasterItem::ReleaseTexture() {
    // A texture belongs to one window's scene graph. The image is painted again, should the item show once more.
    if (std::exchange(_texture, nullptr) && _raster.image.isNull())
        _stale = true;
}

double RasterItem::PixelsPerUnit() const {
    // A shrunken item is usually about to grow, so it is painted for its full size.
    const QQuickItem* canvas = Runtime::Current().Canvas();
    double pixels = canvas->scale() * window()->effectiveDevicePixelRatio();
    for (const QQuickItem* item = this; item && item != canvas; item = item->parentItem()) {
        if (item->scale() > kLastingEnlargement)
            pixels *= item->scale();
    }
    return PaintedPixelsPerUnit(size(), pixels);
}

double RasterItem::PaintedPixelsPerUnit(const QSizeF& size, double screenPixelsPerUnit) {
    const double pixels = size.width() * size.height() * screenPixelsPerUnit * screenPixelsPerUnit;
    return pixels <= kLargestOversampledArea ? screenPixelsPerUnit * kOversampling : screenPixelsPerUnit;
}

} // namespace Engine
