#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Testing {

/// Something on the screen that takes presses.
struct Control {
    QPointer<QQuickItem> item;
    /// As `Engine::PathOf` gives it.
    QString path;
};

/// The controls that a player could press now, if need be after scrolling: shown, and not covered by another.
std::vector<Control> ReachableControls();

/// A point of the window, from fractions of the item's size.
QPointF PointOn(const QQuickItem* item, QPointF at = {0.5, 0.5});

/// Whether a list has scrolled the item's centre out of view.
bool IsScrolledAway(const QQuickItem* item);

} // namespace Testing
