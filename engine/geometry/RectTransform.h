#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// Places an object that code moves, with **y pointing up**. Anchors and pivot are fractions of the parent item and of
/// the object, from the bottom-left corner. The item must not be placed by Qt's anchors or a layout as well.
///
/// Without a `sizeDelta` (or offsets) the item keeps its own width and height.
class RectTransform : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF anchorMin READ AnchorMin WRITE SetAnchorMin NOTIFY changed)
    Q_PROPERTY(QPointF anchorMax READ AnchorMax WRITE SetAnchorMax NOTIFY changed)
    Q_PROPERTY(QPointF pivot READ Pivot WRITE SetPivot NOTIFY changed)
    Q_PROPERTY(QPointF anchoredPosition READ AnchoredPosition WRITE SetAnchoredPosition NOTIFY changed)
    Q_PROPERTY(double anchoredX READ AnchoredX WRITE SetAnchoredX NOTIFY changed)
    Q_PROPERTY(double anchoredY READ AnchoredY WRITE SetAnchoredY NOTIFY changed)
    Q_PROPERTY(QPointF sizeDelta READ SizeDelta WRITE SetSizeDelta NOTIFY changed)
    Q_PROPERTY(QPointF scale READ Scale WRITE SetScale NOTIFY changed)
    Q_PROPERTY(double scaleX READ ScaleX WRITE SetScaleX NOTIFY changed)
    Q_PROPERTY(double rotation READ Rotation WRITE SetRotation NOTIFY changed)

public:
    static constexpr double kUnitsPerWorldUnit = 100;

    /// The world position of any item's pivot; without a `RectTransform`, of its centre.
    static QPointF WorldPositionOf(QQuickItem* item);

    QPointF AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(QPointF anchor) { Change(_anchorMin, anchor); }
    QPointF AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(QPointF anchor) { Change(_anchorMax, anchor); }
    QPointF Pivot() const { return _pivot; }
    void SetPivot(QPointF pivot) { Change(_pivot, pivot); }

    /// The pivot's distance from its reference point between the anchors.
    QPointF AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(QPointF position) { Change(_position, position); }
    double AnchoredX() const { return _position.x(); }
    void SetAnchoredX(double x) { SetAnchoredPosition({x, _position.y()}); }
    double AnchoredY() const { return _position.y(); }
    void SetAnchoredY(double y) { SetAnchoredPosition({_position.x(), y}); }

    /// The size beyond the span of the anchors.
    QPointF SizeDelta() const;
    void SetSizeDelta(QPointF delta) { Change(_sizeDelta, std::optional(delta)); }
    QSizeF Size() const { return Item()->size(); }

    /// The bottom-left corner's distance from the minimum anchor, and the top-right one's from the maximum anchor.
    QPointF OffsetMin() const;
    void SetOffsetMin(QPointF offset) { SetOffsets(offset, OffsetMax()); }
    QPointF OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsetMax(QPointF offset) { SetOffsets(OffsetMin(), offset); }

    /// The pivot in world units, from the centre of the canvas.
    QPointF WorldPosition() const;
    void SetWorldPosition(QPointF position);

    /// Scale and rotation (degrees, anticlockwise) act about the pivot.
    QPointF Scale() const { return _scale; }
    void SetScale(QPointF scale) { Change(_scale, scale); }
    double ScaleX() const { return _scale.x(); }
    void SetScaleX(double x) { SetScale({x, _scale.y()}); }
    double Rotation() const { return _rotation; }
    void SetRotation(double degrees) { Change(_rotation, degrees); }

signals:
    void changed();

protected:
    void componentComplete() override;

private:
    class PivotTransform;

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) == value)
            return;
        Place();
        emit changed();
    }

    void SetOffsets(QPointF minimum, QPointF maximum);
    QPointF ParentSize() const;
    QPointF AnchorSpan() const;
    QPointF PivotInParent() const;
    void FollowParent();
    void Place();

    QPointF _anchorMin{0.5, 0.5};
    QPointF _anchorMax{0.5, 0.5};
    QPointF _pivot{0.5, 0.5};
    QPointF _position;
    std::optional<QPointF> _sizeDelta;
    QPointF _scale{1, 1};
    double _rotation = 0;
    QPointer<QQuickItem> _parent;
    PivotTransform* _transform = nullptr;
};

} // namespace Engine
