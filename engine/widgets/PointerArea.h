#pragma once

#include "engine/Event.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// Positions and movements are in layout units with y pointing up, as anchored positions are.
struct PointerEvent {
    QPointF position;       ///< From the canvas' lower left corner.
    QPointF delta;          ///< Since the previous event of the same drag.
    QPointF local;          ///< In the item's own Qt coordinates, for `contains` and `mapToItem`.
    bool cancelled = false; ///< The press ended without a release: a list began to scroll, or the item was hidden.
};

/// Takes the presses on its rectangle. Inside a scroll view, a press that starts to scroll is cancelled.
class PointerArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool draggable READ IsDraggable WRITE SetDraggable NOTIFY draggableChanged)
    /// How far beyond its rectangle the area takes presses.
    Q_PROPERTY(double hitMargin MEMBER _hitMargin NOTIFY hitMarginChanged)

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    /// Every down is followed by one up; the click, when there is one, comes after the up.
    Event<PointerEvent> OnPointerDown;
    Event<PointerEvent> OnPointerUp;
    Event<> OnClick;
    /// The held pointer left the rectangle.
    Event<> OnPointerExit;
    /// Raised only by a `draggable` area, also for drags that start on a button inside it. A drag is never a click.
    Event<PointerEvent> OnBeginDrag;
    Event<PointerEvent> OnDrag;
    Event<PointerEvent> OnEndDrag;

    /// An area that is not interactable still keeps presses from what lies behind it.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Held down, with the pointer inside.
    bool IsPressed() const { return _pressed; }
    bool IsDraggable() const { return _draggable; }
    void SetDraggable(bool draggable);

    /// Does what a tap does.
    virtual void Click();
    bool contains(const QPointF& point) const override;

signals:
    void interactableChanged();
    void pressedChanged();
    void draggableChanged();
    void hitMarginChanged();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

private:
    bool StartsDrag(const QMouseEvent& event) const;
    void DragTo(const QPointF& scenePosition);
    void EndPress(bool cancelled);
    void SetPressed(bool pressed);
    PointerEvent EventAt(const QPointF& scenePosition) const;

    QPointF _pressPosition;
    QPointF _lastPosition;
    double _hitMargin = 0;
    bool _interactable = true;
    bool _draggable = false;
    bool _down = false;
    bool _pressed = false;
    bool _dragging = false;
};

} // namespace Engine
