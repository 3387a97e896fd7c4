#pragma once

#include <QGradientStops>
#include <QSGGeometry>
#include <QSizeF>
#include <QtQuick/private/qquickrectangle_p.h>

namespace Engine {

/// A rectangle as QtQuick's, with the same properties, that draws its round corners with fewer and smaller triangles.
/// QtQuick cuts a round rectangle into strips as wide as itself, a pixel or two high, and a software renderer spends on
/// each strip about as much as on a whole row of tiles: a panel's corners cost more than the rest of it. Here the thin
/// strips stay within the corners' columns, and the middle is one quad between each pair of the gradient's stops.
/// What this does not draw itself (square corners, a border as wide as the radius, a gradient given by a preset's
/// name, stops on one position, a size, radius or stop that is not a finite number) it leaves to QtQuick.
class RoundedRectangle : public QQuickRectangle {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RoundedRectangle(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) override;
};

/// What a round rectangle draws, in the units of its item.
struct RoundedShape {
    QSizeF size;
    double radius = 0;
    double border = 0;
    QColor borderColor;
    /// The fill's colours along the gradient's axis, sorted, from 0 (top or left) to 1; one stop for a plain colour.
    QGradientStops fill;
    bool horizontal = false;
    /// With a fringe half a pixel wide on either side of each edge, that the renderer widens to the screen's pixels.
    bool smooth = true;
};

/// Whether `BuildRoundedGeometry` draws `shape`; otherwise QtQuick's own rectangle should.
bool CanBuildRounded(const RoundedShape& shape);
/// Fills `geometry` (QtQuick's smooth colour layout: position, premultiplied colour, offset) with the triangles of
/// `shape`.
void BuildRoundedGeometry(const RoundedShape& shape, QSGGeometry& geometry);
/// The attribute layout that `BuildRoundedGeometry` writes.
const QSGGeometry::AttributeSet& RoundedAttributes();

} // namespace Engine
