#pragma once

#include "engine/widgets/RasterItem.h"

#include <QColor>
#include <QUrl>

namespace Engine {

/// A drawing or a bitmap from the resources, a local file or memory. It has no size of its own and never loads from
/// the network.
class Picture : public Engine::RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(bool hasPicture READ HasPicture NOTIFY sourceChanged)
    Q_PROPERTY(bool greyed READ IsGreyed WRITE SetGreyed NOTIFY styleChanged)
    Q_PROPERTY(Engine::Picture::Aspect aspect MEMBER _aspect NOTIFY styleChanged)
    Q_PROPERTY(double radius MEMBER _radius NOTIFY styleChanged)
    Q_PROPERTY(bool round MEMBER _round NOTIFY styleChanged)
    Q_PROPERTY(bool alphaHitTest MEMBER _alphaHitTest NOTIFY styleChanged)
    Q_PROPERTY(double fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillChanged)
    Q_PROPERTY(Engine::Picture::Origin fillOrigin READ FillOrigin WRITE SetFillOrigin NOTIFY fillChanged)

public:
    enum Aspect { Fit, Crop, Stretch };
    Q_ENUM(Aspect)
    /// Where a partly filled picture starts. `Clockwise` sweeps from twelve o'clock.
    enum Origin { FromLeft, FromRight, FromBottom, FromTop, Clockwise };
    Q_ENUM(Origin)

    explicit Picture(QQuickItem* parent = nullptr);

    /// A source and an image replace each other. With neither, the picture shows nothing.
    QUrl Source() const { return _source; }
    void SetSource(const QUrl& source);
    QImage Image() const { return _image; }
    void SetImage(const QImage& image);
    bool HasPicture() const { return !_source.isEmpty() || !_image.isNull(); }

    bool IsGreyed() const { return _greyed; }
    void SetGreyed(bool greyed);

    /// Kept between 0 and 1.
    double FillAmount() const { return _fillAmount; }
    void SetFillAmount(double amount);
    Origin FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(Origin origin);

    /// Starts painting the drawing `source` as a picture of `size` units with `aspect` will be painted where the screen
    /// shows `screenPixelsPerUnit`, before any such picture exists: a scene's first large drawings thus paint while the
    /// window is being made. A picture that later takes another size paints anew.
    static void Foresee(const QUrl& source, const QSizeF& size, Aspect aspect, double screenPixelsPerUnit);

    bool IsOpaqueAt(const QPointF& point) const;
    /// With `alphaHitTest`, only the pixels that are drawn: make the picture a button's `containmentMask`.
    bool contains(const QPointF& point) const override;

signals:
    void sourceChanged();
    void styleChanged();
    void fillChanged();

private:
    /// How large the whole picture lies, in units, and how many pixels it has to a unit.
    struct Extent {
        QSizeF whole;
        double density;
        QSize Pixels(const QSizeF& units) const { return (units * density).toSize().expandedTo({1, 1}); }
    };
    Extent ExtentOf(const QSizeF& natural, double pixelsPerUnit) const {
        return ExtentOf(natural, size(), _aspect, pixelsPerUnit);
    }
    static Extent ExtentOf(const QSizeF& natural, const QSizeF& size, Aspect aspect, double pixelsPerUnit);

    Raster Paint(double pixelsPerUnit) override;
    void Foresee() override;
    Raster Shape(double pixelsPerUnit) const;
    void ApplyFill();

    QUrl _source;
    QImage _image;
    Aspect _aspect = Fit;
    Origin _fillOrigin = FromLeft;
    double _fillAmount = 1;
    double _radius = 0;
    bool _round = false;
    bool _greyed = false;
    bool _alphaHitTest = false;
};

} // namespace Engine
