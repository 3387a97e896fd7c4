#include "engine/widgets/RasterItem.h"

#include "engine/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Presence.h"
#include "engine/widgets/ScrollView.h"

#include <QHash>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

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

/// Items that show the same image share one texture, which lasts as long as one of them does.
std::shared_ptr<QSGTexture> TextureOf(const QImage& image, QQuickWindow* window) {
    using Key = std::pair<QQuickWindow*, qint64>;
    static auto& textures = *new QHash<Key, std::weak_ptr<QSGTexture>>; // Outlives every window.
    const Key key{window, image.cacheKey()};
    if (auto shared = textures.value(key).lock())
        return shared;
    std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas),
                                        [key](QSGTexture* unused) {
                                            textures.remove(key);
                                            delete unused;
                                        });
    textures.insert(key, texture);
    return texture;
}

class RasterNode : public QSGOpacityNode {
public:
    explicit RasterNode(QQuickWindow* window) : _window(window), _quad(window->createImageNode()) {
        _quad->setFiltering(QSGTexture::Linear);
        appendChildNode(_quad);
    }

    void Show(const QImage& image, const QRectF& area, const QRectF& crop) {
        const auto cropped = [&crop](const QRectF& whole) {
            return QRectF(whole.x() + crop.x() * whole.width(), whole.y() + crop.y() * whole.height(),
                          crop.width() * whole.width(), crop.height() * whole.height());
        };
        if (auto texture = TextureOf(image, _window); texture != _texture) {
            _quad->setTexture(texture.get());
            _texture = std::move(texture);
        }
        _quad->setRect(cropped(area));
        _quad->setSourceRect(cropped(image.rect()));
    }

private:
    QQuickWindow* _window;
    QSGImageNode* _quad;
    std::shared_ptr<QSGTexture> _texture;
};

} // namespace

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
        const bool recoloured = _recoloured || (!_stale && !_raster.image.isNull());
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
    if (_raster.image.isNull())
        Foresee();
}

std::optional<double> RasterItem::ForeseenPixelsPerUnit() const {
    if (!window() || size().isEmpty() || !IsShown(this) || IsScrolledOutOfView(this))
        return std::nullopt;
    return PixelsPerUnit();
}

void RasterItem::updatePolish() {
    disconnect(_reveal);
    if (!_stale || !isVisible() || !window())
        return;
    if (!IsShown(this)) {
        _reveal = connect(Presence::Of(this), &Presence::shownChanged, this, &RasterItem::PolishIfStale);
        return;
    }
    // Just before drawing all layouts have run: the size is final, and a list can paint only the rows in view.
    _reveal = connect(window(), &QQuickWindow::beforeSynchronizing, this, [this] {
        if (!window() || !IsShown(this)) {
            updatePolish();
        } else if (!IsScrolledOutOfView(this)) {
            disconnect(_reveal);
            _stale = false;
            _raster = size().isEmpty() ? Raster{} : Paint(PixelsPerUnit());
            update();
        }
    });
    window()->update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    if (_raster.image.isNull() || _crop.isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<RasterNode*>(oldNode) : new RasterNode(window());
    node->setOpacity(_color.alphaF());
    node->Show(_raster.image, _raster.area, _crop);
    return node;
}

double RasterItem::PixelsPerUnit() const {
    // A shrunken item is usually about to grow, so it is painted for its full size.
    const QQuickItem* canvas = Runtime::Current().Canvas();
    double pixels = canvas->scale() * window()->effectiveDevicePixelRatio();
    for (const QQuickItem* item = this; item && item != canvas; item = item->parentItem()) {
        if (item->scale() > kLastingEnlargement)
            pixels *= item->scale();
    }
    const bool small = width() * height() * pixels * pixels <= kLargestOversampledArea;
    return small ? pixels * kOversampling : pixels;
}

} // namespace Engine
