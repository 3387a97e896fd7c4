/*
 * Turns a drawing, a bitmap or an in-memory image into the pixels that the item shows. Setters
 * store state and either invalidate the raster or move its crop. `Paint` then takes the fitted,
 * cut and rounded picture from `Shape` and adds sweep, grey and tint. `Foresee` and `Shape` both
 * size through `ExtentOf`, so that an image painted ahead is found again under the same pixel
 * size.
 */
#include "engine/widgets/Picture.h"

#include "engine/widgets/PictureCache.h"
#include "engine/widgets/RasterCache.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlContext>

#include <algorithm>

namespace Engine {
namespace {

// The image serves as the brush, so its pixels keep their places and whatever lies outside the
// path stays transparent.
QImage Masked(const QImage& image, const QPainterPath& mask) {
    return PictureCache::PaintedOnBlank(image.size(), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(mask, QBrush(image));
    });
}

QPainterPath RoundedMask(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath SweepMask(const QRectF& rect, double amount) {
    constexpr double kTwelveOClock = 90;
    const double reach = rect.width() + rect.height();
    QPainterPath path(rect.center());
    path.arcTo({rect.center() - QPointF(reach, reach), QSizeF(reach, reach) * 2}, kTwelveOClock, -360 * amount);
    return path;
}

QRectF Centered(const QSizeF& size, const QSizeF& within) {
    return {QPointF(within.width() - size.width(), within.height() - size.height()) / 2, size};
}

} // namespace

Picture::Picture(QQuickItem* parent) : RasterItem(parent) {
    // Properties bound straight to members, such as `radius`, have no setter here; their notify
    // signal is what repaints them.
    connect(this, &Picture::styleChanged, this, &Picture::Invalidate);
}

void Picture::SetSource(const QUrl& source) {
    const QQmlContext* context = qmlContext(this);
    const QUrl resolved = context && !source.isEmpty() ? context->resolvedUrl(source) : source;
    // An equal source still goes on while an image is held: after `SetImage` the source is empty,
    // and setting an empty one must drop that image.
    if (resolved == _source && _image.isNull())
        return;
    _source = resolved;
    _image = {};
    PictureCache::Expect(_source);
    Invalidate();
    emit sourceChanged();
}

void Picture::SetImage(const QImage& image) {
    // `Shape` prefers a source to an image, so a source left here would hide the new image.
    _source.clear();
    _image = image;
    Invalidate();
    emit sourceChanged();
}

void Picture::SetGreyed(bool greyed) {
    if (std::exchange(_greyed, greyed) != greyed)
        emit styleChanged();
}

void Picture::SetFillAmount(double amount) {
    const double bounded = Fraction(amount);
    if (std::exchange(_fillAmount, bounded) == bounded)
        return;
    // A sweep is part of the painted pixels; a straight fill merely moves the crop over the same
    // raster.
    if (_fillOrigin == Clockwise)
        Invalidate();
    ApplyFill();
}

void Picture::SetFillOrigin(Origin origin) {
    if (std::exchange(_fillOrigin, origin) == origin)
        return;
    Invalidate();
    ApplyFill();
}

// The crop is in fractions of the raster: `FromRight` at 0.25 keeps 0.75 to 1. `Clockwise` takes
// the full crop, which also undoes one left by an earlier origin.
void Picture::ApplyFill() {
    QRectF crop(0, 0, 1, 1);
    if (_fillOrigin == FromLeft)
        crop.setRight(_fillAmount);
    else if (_fillOrigin == FromRight)
        crop.setLeft(1 - _fillAmount);
    else if (_fillOrigin == FromTop)
        crop.setBottom(_fillAmount);
    else if (_fillOrigin == FromBottom)
        crop.setTop(1 - _fillAmount);
    SetRasterCrop(crop);
    emit fillChanged();
}

bool Picture::IsOpaqueAt(const QPointF& point) const {
    // At the density that the picture is shown in, so that the rendering that is on screen answers, and no larger
    // one is made and kept for a press.
    const Raster raster = Shape(window() ? PixelsPerUnit() : 1);
    if (raster.image.isNull() || !raster.area.contains(point))
        return false;
    const QPointF offset = point - raster.area.topLeft();
    const QPoint pixel(int(offset.x() / raster.area.width() * raster.image.width()),
                       int(offset.y() / raster.area.height() * raster.image.height()));
    // A point on the far edge counts as inside the area but maps one pixel past the image, hence
    // the check. The pixels come from `Shape`, so fill and tint do not alter the answer.
    return raster.image.valid(pixel) && qAlpha(raster.image.pixel(pixel)) > 0;
}

bool Picture::contains(const QPointF& point) const {
    return _alphaHitTest ? IsOpaqueAt(point) : RasterItem::contains(point);
}

RasterItem::Raster Picture::Paint(double pixelsPerUnit) {
    const bool swept = _fillOrigin == Clockwise && _fillAmount < 1;
    const auto paint = [&]() -> Raster {
        Raster raster = Shape(pixelsPerUnit);
        if (raster.image.isNull())
            return {};
        if (swept)
            raster.image = Masked(raster.image, SweepMask(raster.image.rect(), _fillAmount));
        // Grey comes before tint, or it would wash the tint's colour out.
        if (_greyed)
            raster.image = PictureCache::Greyed(raster.image);
        raster.image = PictureCache::Tinted(raster.image, Color().rgb());
        return raster;
    };
    // The fill amount is not in the key below, and an in-memory image has no address to be known
    // by, so these are painted directly. Anything new that changes the pixels must join the key or
    // this condition.
    if (swept || _source.isEmpty() || IsRecoloured())
        return paint();
    return PaintedOnce("pictures painted", paint, _source, int(_aspect), _radius, _round, _greyed, Color().rgb(),
                       size(), pixelsPerUnit);
}

void Picture::Foresee() {
    if (_source.isEmpty())
        return;
    const std::optional<double> pixelsPerUnit = ForeseenPixelsPerUnit();
    if (!pixelsPerUnit)
        return;
    // A picture that fits in its item and is too small to be painted ahead is not even read here: that is work for
    // the threads that paint it, beside others, where the main thread would read one after the other.
    const QSizeF mostPixels = size() * *pixelsPerUnit;
    // `Crop` is exempt because the whole picture may far exceed its item: a 400 by 100 drawing in
    // a 100 by 100 item is rendered 400 wide.
    if (_aspect != Crop && mostPixels.width() * mostPixels.height() < double(PictureCache::kLeastForeseenArea))
        return;
    const QSizeF natural = PictureCache::NaturalSize(_source);
    if (natural.isEmpty())
        return;
    const Extent extent = ExtentOf(natural, *pixelsPerUnit);
    PictureCache::Foresee(_source, extent.Pixels(extent.whole));
}

void Picture::Foresee(const QUrl& source, const QSizeF& size, Aspect aspect, double screenPixelsPerUnit) {
    const QSizeF natural = PictureCache::NaturalSize(source);
    if (natural.isEmpty() || size.isEmpty())
        return;
    const Extent extent = ExtentOf(natural, size, aspect, PaintedPixelsPerUnit(size, screenPixelsPerUnit));
    PictureCache::Foresee(source, extent.Pixels(extent.whole));
}

// For a 200 by 100 picture in 100 by 100 units, `Fit` gives 100 by 50 and `Crop` 200 by 100. The
// density drops when the longer side would pass `kLargestSide`; `Render` would otherwise cap each
// side by itself and distort the shape.
Picture::Extent Picture::ExtentOf(const QSizeF& natural, const QSizeF& size, Aspect aspect, double pixelsPerUnit) {
    const QSizeF whole =
        aspect == Stretch ? size
                          : natural.scaled(size, aspect == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return {whole, std::min(pixelsPerUnit, PictureCache::kLargestSide / std::max(whole.width(), whole.height()))};
}

RasterItem::Raster Picture::Shape(double pixelsPerUnit) const {
    const QSizeF natural = _source.isEmpty() ? QSizeF(_image.size()) : PictureCache::NaturalSize(_source);
    if (natural.isEmpty() || size().isEmpty())
        return {};

    const Extent extent = ExtentOf(natural, pixelsPerUnit);
    const QSizeF& whole = extent.whole;
    const double density = extent.density;
    const auto toPixels = [&extent](const QSizeF& units) { return extent.Pixels(units); };
    QImage image = _source.isEmpty() ? _image.scaled(toPixels(whole), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     : PictureCache::Render(_source, toPixels(whole));

    const QSizeF shown = whole.boundedTo(size());
    // Cuts the middle out of a `Crop`: at density 2, a 200 by 100 whole in a 100 by 100 item
    // renders as 400 by 200 pixels and keeps 200 by 200 from x = 100.
    if (const QSize kept = toPixels(shown); kept != image.size())
        image = image.copy({Centered(kept, image.size()).topLeft().toPoint(), kept});
    // Rounding follows the cut so that the corners fall on the visible edges. The radius uses the
    // extent's density, which may be lower than the one asked for.
    const double radius = _round ? std::min(image.width(), image.height()) / 2.0 : _radius * density;
    if (radius > 0)
        image = Masked(image, RoundedMask(image.rect(), radius));
    return {image, Centered(shown, size())};
}

} // namespace Engine
