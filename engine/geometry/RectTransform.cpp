/*
 * Turns anchors, pivot and offsets with y pointing up into the position, size and transform of a
 * Qt item, where y points down. Place does this after a property change and whenever the item or
 * its parent is resized. FollowParent moves the size connections to a new parent. Without a parent
 * nothing is placed.
 */
#include "engine/geometry/RectTransform.h"

#include "engine/Runtime.h"

#include <QMatrix4x4>

namespace Engine {
namespace {

QPointF Times(QPointF first, QPointF second) {
    return {first.x() * second.x(), first.y() * second.y()};
}

QPointF FlipY(QPointF point) {
    return {point.x(), -point.y()};
}

QPointF ToWorld(const QQuickItem* item, QPointF local) {
    const QQuickItem* canvas = Runtime::Current().Canvas();
    // The canvas centre is the world's origin. On an 800 by 600 canvas the point (500, 200) lies
    // at (100, -100) from it, which becomes (1, 1) in world units.
    return FlipY(item->mapToItem(canvas, local) - canvas->boundingRect().center()) / RectTransform::kUnitsPerWorldUnit;
}

} // namespace

class RectTransform::PivotTransform : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(const QTransform& transform) {
        if (std::exchange(_transform, transform) != transform)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= _transform; }

private:
    QTransform _transform;
};

QPointF RectTransform::WorldPositionOf(QQuickItem* item) {
    if (const auto* rect = GetComponent<RectTransform>(item))
        return rect->WorldPosition();
    return ToWorld(Engine::Find(item), item->boundingRect().center());
}

QPointF RectTransform::SizeDelta() const {
    // Until a delta is set it is derived from the present size: an item 100 wide between anchors
    // 300 apart has a delta of -200.
    return _sizeDelta.value_or(QPointF(Item()->width(), Item()->height()) - AnchorSpan());
}

QPointF RectTransform::OffsetMin() const {
    return _position - Times(SizeDelta(), _pivot);
}

void RectTransform::SetOffsets(QPointF minimum, QPointF maximum) {
    SetSizeDelta(maximum - minimum);
    // With pivot 0.5, offsets of -10 and 30 give a delta of 40 and a position of 10.
    SetAnchoredPosition(minimum + Times(maximum - minimum, _pivot));
}

QPointF RectTransform::WorldPosition() const {
    return _parent ? ToWorld(_parent, PivotInParent()) : QPointF();
}

void RectTransform::SetWorldPosition(QPointF position) {
    if (!_parent)
        return;
    const QQuickItem* canvas = Runtime::Current().Canvas();
    const QPointF onCanvas = canvas->boundingRect().center() + FlipY(position) * kUnitsPerWorldUnit;
    // Moves by the difference between the wanted and the present pivot, measured in the parent's
    // coordinates and flipped to y up.
    SetAnchoredPosition(_position + FlipY(_parent->mapFromItem(canvas, onCanvas) - PivotInParent()));
}

void RectTransform::componentComplete() {
    Component::componentComplete();
    if (!Item())
        return;
    // Must exist before FollowParent, which sets the parent and so lets Place reach the transform.
    _transform = new PivotTransform(this);
    _transform->appendToItem(Item());
    connect(Item(), &QQuickItem::parentChanged, this, &RectTransform::FollowParent);
    connect(Item(), &QQuickItem::widthChanged, this, &RectTransform::Place);
    connect(Item(), &QQuickItem::heightChanged, this, &RectTransform::Place);
    FollowParent();
}

QPointF RectTransform::ParentSize() const {
    return _parent ? QPointF(_parent->width(), _parent->height()) : QPointF();
}

QPointF RectTransform::AnchorSpan() const {
    return Times(ParentSize(), _anchorMax - _anchorMin);
}

QPointF RectTransform::PivotInParent() const {
    const QPointF fromBottomLeft = Times(ParentSize(), _anchorMin) + Times(AnchorSpan(), _pivot) + _position;
    // In a parent 200 by 100 with centred anchors, a position of (10, 20) is (110, 70) from the
    // bottom left, hence (110, 30) from the top left.
    return {fromBottomLeft.x(), ParentSize().y() - fromBottomLeft.y()};
}

void RectTransform::FollowParent() {
    if (_parent)
        disconnect(_parent, nullptr, this, nullptr);
    _parent = Item()->parentItem();
    if (!_parent)
        return;
    connect(_parent, &QQuickItem::widthChanged, this, &RectTransform::Place);
    connect(_parent, &QQuickItem::heightChanged, this, &RectTransform::Place);
    Place();
}

void RectTransform::Place() {
    if (!_parent)
        return;
    if (_sizeDelta) {
        const QPointF size = AnchorSpan() + *_sizeDelta;
        // This can re-enter Place through the size signals. The nested call sets the same size,
        // which emits nothing, so it ends there.
        Item()->setSize({size.x(), size.y()});
    }
    // Uses the item's actual size, so the resize has to come first.
    const QPointF pivot(Item()->width() * _pivot.x(), Item()->height() * (1 - _pivot.y()));
    Item()->setPosition(PivotInParent() - pivot);
    // The last call acts first on a point: the pivot moves to the origin, then scaling, rotation
    // and the move back. Qt turns clockwise for positive angles, hence the minus.
    _transform->Set(QTransform::fromTranslate(pivot.x(), pivot.y())
                        .rotate(-_rotation)
                        .scale(_scale.x(), _scale.y())
                        .translate(-pivot.x(), -pivot.y()));
}

} // namespace Engine
