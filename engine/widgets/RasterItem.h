#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class QSGTexture;

namespace Engine {

class DueImages;

/// An item whose look is one image, painted at the screen's resolution and only once it can be seen. `Paint` may run on
/// a thread other than the main one, while the main thread waits for it: it reads the item and changes nothing.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    /// A label's text colour, a picture's tint. Its alpha fades the whole item and repaints nothing.
    QColor Color() const { return _color; }
    void SetColor(const QColor& color);
    void SetAlpha(double alpha);

    /// Paints, in frames that are otherwise quiet, the items of `page` that it will show first when it is revealed:
    /// those that are active and lie within their scroll view, however hidden the page is now. The page then opens
    /// whole without painting all of it in its first frame; what changes meanwhile is painted again as usual.
    static void PaintAhead(QQuickItem* page);
    /// Runs `make` at the start of a frame that follows one with no image to paint and little else to do, and paints
    /// ahead the page that it returns, if any: for what a player may soon ask for, whose making and painting would
    /// otherwise hold up the frame that shows it. Nothing runs once `owner` has gone.
    static void MakeAhead(QObject* owner, std::function<QQuickItem*()> make);

signals:
    void colorChanged();

protected slots:
    /// Called by the window, by this name, when its scene graph goes and the textures with it.
    void invalidateSceneGraph();

protected:
    explicit RasterItem(QQuickItem* parent);

    struct Raster {
        QImage image;
        QRectF area; ///< Where the image lies, in the item's coordinates.
    };
    virtual Raster Paint(double pixelsPerUnit) = 0;
    /// The item is about to be painted for the first time: slow work for it may begin elsewhere now, while the scene is
    /// still being built.
    virtual void Foresee() {}
    /// The density that the first painting will most likely have; none when the item is not about to be painted.
    std::optional<double> ForeseenPixelsPerUnit() const;

    /// Has `Paint` called before the next frame in which the item shows.
    void Invalidate();
    /// Shows a part of the image, given in fractions of its size, without painting it again.
    void SetRasterCrop(const QRectF& crop);

    /// The value kept between 0 and 1; 0 for what is no number.
    static double Fraction(double value) { return value > 0 ? std::min(value, 1.0) : 0.0; }

    /// The colour has changed since the item was last painted, and nothing else has: the painting is most likely one
    /// step of a colour animation, and not worth keeping.
    bool IsRecoloured() const { return _recoloured; }

    /// Pixels of the screen per layout unit, as the item is painted in its window.
    double PixelsPerUnit() const;
    /// The density that an item of `size` units is painted at where the screen shows `screenPixelsPerUnit`.
    static double PaintedPixelsPerUnit(const QSizeF& size, double screenPixelsPerUnit);

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void releaseResources() override;

private:
    friend class DueImages;

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void PolishIfStale();
    /// Shows what `Paint` gave from the next frame on.
    void TakeRaster(Raster raster);
    bool HasLook() const { return !_raster.image.isNull() || _texture; }
    void ReleaseTexture();

    /// The image is let go once its texture is made, and painted again should the texture be lost.
    Raster _raster;
    bool _rasterTaken = false;
    std::shared_ptr<QSGTexture> _texture;
    QSize _texturePixels;
    QRectF _crop{0, 0, 1, 1};
    QColor _color = Qt::white;
    bool _stale = true;
    /// Waits for the next frame in which it can be seen, to be painted just before that frame is drawn.
    bool _due = false;
    bool _queued = false;
    bool _recoloured = false;
    QMetaObject::Connection _reveal;
};

} // namespace Engine
