/*
 * Drives a Flickable through its properties. `Attach` puts the content into it once both are set,
 * in either order, and the content's size signals keep the scrollable size in step. Every move
 * ends in `SetOffset`, which clamps to `Range`; normalized positions and `CenterOn` only work out
 * an offset for it.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Objects.h"

#include <algorithm>

namespace Engine {

void ScrollView::SetViewport(QQuickItem* viewport) {
    _viewport = viewport;
    Attach();
    emit viewportChanged();
}

void ScrollView::SetContent(QQuickItem* content) {
    // Otherwise the former content would go on resizing the scrollable area.
    if (_content)
        disconnect(_content, nullptr, this, nullptr);
    _content = content;
    if (content) {
        connect(content, &QQuickItem::widthChanged, this, &ScrollView::FollowContentSize);
        connect(content, &QQuickItem::heightChanged, this, &ScrollView::FollowContentSize);
    }
    Attach();
    emit contentChanged();
}

void ScrollView::Attach() {
    if (!_viewport || !_content)
        return;
    _content->setParentItem(_viewport->property("contentItem").value<QQuickItem*>());
    FollowContentSize();
}

void ScrollView::FollowContentSize() {
    if (!_viewport)
        return;
    _viewport->setProperty("contentWidth", _content->width());
    _viewport->setProperty("contentHeight", _content->height());
}

QSizeF ScrollView::Range() const {
    // Content smaller than the viewport gives 0, not a negative range, which `std::clamp` in
    // `SetOffset` could not take.
    return _viewport && _content ? (_content->size() - _viewport->size()).expandedTo({0, 0}) : QSizeF(0, 0);
}

QPointF ScrollView::Offset() const {
    if (!_viewport)
        return {};
    return {_viewport->property("contentX").toDouble(), _viewport->property("contentY").toDouble()};
}

void ScrollView::SetOffset(const QPointF& offset) {
    if (!_viewport)
        return;
    UpdateLayouts();
    QMetaObject::invokeMethod(_viewport, "cancelFlick");
    _viewport->setProperty("contentX", std::clamp(offset.x(), 0.0, Range().width()));
    _viewport->setProperty("contentY", std::clamp(offset.y(), 0.0, Range().height()));
}

QPointF ScrollView::NormalizedPosition() const {
    const auto share = [](double offset, double range) { return range > 0 ? offset / range : 0.0; };
    // In a range of 500, an offset of 125 gives y = 0.75. With nothing to scroll, y is 1, the top.
    return {share(Offset().x(), Range().width()), 1 - share(Offset().y(), Range().height())};
}

void ScrollView::SetNormalizedPosition(const QPointF& position) {
    // `Range` is read before `SetOffset` makes its own layout pass, so new rows must already count
    // here.
    UpdateLayouts();
    SetOffset({position.x() * Range().width(), (1 - position.y()) * Range().height()});
}

void ScrollView::CenterOn(const QQuickItem* item) {
    if (!item || !_viewport || !_content)
        return;
    UpdateLayouts();
    // An item centred at y 400 in a viewport 300 high asks for an offset of 250.
    SetOffset(item->mapToItem(_content, item->boundingRect().center()) - _viewport->boundingRect().center());
}

} // namespace Engine
