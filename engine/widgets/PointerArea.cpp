/*
 * Turns Qt's mouse events into down, up, exit, click and drag events, with `_down`, `_pressed` and
 * `_dragging` holding the state between them. A press sets the first two, and moves then update
 * `_pressed` or, past the drag distance, go to `DragTo`. Release and loss of the grab both end in
 * `EndPress`, which raises what is still owed.
 */
#include "engine/widgets/PointerArea.h"

#include "engine/Guard.h"
#include "engine/Runtime.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Engine {
namespace {

/// A control that sinks or shrinks under the finger must not slip out from under it.
constexpr double kHeldMargin = 24;

} // namespace

PointerArea::PointerArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PointerArea::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable)
        return;
    // `_down` stays set, so the up event still follows on release, but without a click.
    if (!interactable)
        SetPressed(false);
    emit interactableChanged();
}

void PointerArea::SetDraggable(bool draggable) {
    if (std::exchange(_draggable, draggable) == draggable)
        return;
    setFiltersChildMouseEvents(draggable);
    emit draggableChanged();
}

void PointerArea::Click() {
    OnClick.Raise();
    emit clicked();
}

bool PointerArea::contains(const QPointF& point) const {
    if (containmentMask())
        return QQuickItem::contains(point);
    const double margin = _hitMargin + (_down ? kHeldMargin : 0);
    return boundingRect().adjusted(-margin, -margin, margin, margin).contains(point);
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    // Noted even when not interactable, since a draggable area can still start a drag from here.
    _pressPosition = _lastPosition = event->scenePosition();
    if (!_interactable)
        return;
    _down = true;
    SetPressed(true);
    Guard([this] { OnPointerDown.Raise(EventAt(_pressPosition)); });
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    if (_dragging || StartsDrag(*event)) {
        DragTo(event->scenePosition());
        return;
    }
    _lastPosition = event->scenePosition();
    const bool inside = _down && _interactable && contains(event->position());
    const bool left = _pressed && !inside;
    SetPressed(inside);
    if (left)
        Guard([this] { OnPointerExit.Raise(); });
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    // Tested before `EndPress`, which clears `_pressed` and, with `_down`, the wider held margin.
    const bool tapped = _pressed && contains(event->position());
    _lastPosition = event->scenePosition();
    EndPress(false);
    // Asked again because a handler of the up event may have switched the area off.
    if (tapped && _interactable)
        Guard([this] { Click(); });
}

void PointerArea::mouseUngrabEvent() {
    // Does nothing after an ordinary release, which has already cleared both flags.
    EndPress(true);
}

bool PointerArea::childMouseEventFilter(QQuickItem* child, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        _pressPosition = static_cast<QMouseEvent*>(event)->scenePosition();
    if (event->type() != QEvent::MouseMove || child->keepMouseGrab())
        return false;
    const auto& move = *static_cast<QMouseEvent*>(event);
    if (!StartsDrag(move))
        return false;
    // Takes the grab from the child, so that later moves and the release arrive here.
    grabMouse();
    DragTo(move.scenePosition());
    return true;
}

bool PointerArea::StartsDrag(const QMouseEvent& event) const {
    return _draggable &&
           QLineF(_pressPosition, event.scenePosition()).length() >= QGuiApplication::styleHints()->startDragDistance();
}

void PointerArea::DragTo(const QPointF& scenePosition) {
    if (!std::exchange(_dragging, true)) {
        // The first step thus covers the whole way from the press: pressed at x 100 and moved to
        // 112, it spans 12 scene units.
        _lastPosition = _pressPosition;
        setKeepMouseGrab(true);
        SetPressed(false);
        Guard([this] { OnBeginDrag.Raise(EventAt(_pressPosition)); });
    }
    // Built before `_lastPosition` moves on, or the delta would be zero.
    const PointerEvent step = EventAt(scenePosition);
    _lastPosition = scenePosition;
    Guard([&] { OnDrag.Raise(step); });
}

void PointerArea::EndPress(bool cancelled) {
    if (!_down && !_dragging)
        return;
    PointerEvent end = EventAt(_lastPosition);
    end.cancelled = cancelled;
    SetPressed(false);
    setKeepMouseGrab(false);
    // Each flag is cleared before its event, so a handler that ends the press again cannot raise
    // it twice. A drag begun on a child has no `_down` and gets only the end of the drag.
    if (std::exchange(_down, false))
        Guard([&] { OnPointerUp.Raise(end); });
    if (std::exchange(_dragging, false))
        Guard([&] { OnEndDrag.Raise(end); });
}

void PointerArea::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed)
        emit pressedChanged();
}

PointerEvent PointerArea::EventAt(const QPointF& scenePosition) const {
    const QQuickItem* canvas = Runtime::Current().Canvas();
    const auto onCanvas = [canvas](const QPointF& scene) {
        const QPointF point = canvas->mapFromScene(scene);
        // Flips y: on a canvas 600 high, 100 from the top becomes 500.
        return QPointF(point.x(), canvas->height() - point.y());
    };
    return {onCanvas(scenePosition), onCanvas(scenePosition) - onCanvas(_lastPosition), mapFromScene(scenePosition)};
}

} // namespace Engine
