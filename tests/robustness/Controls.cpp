/*
 * Finds out which items of the running scene could take a press. Collect walks the item tree from
 * the canvas in drawing order and records each item that accepts the left button, with its visible
 * area; ReachableControls then drops those whose spot lies under something drawn later. Items
 * scrolled out of a list stay in, judged by the list instead.
 */
#include "tests/robustness/Controls.h"

#include "engine/Runtime.h"
#include "engine/scene/Objects.h"

#include <QQuickWindow>

namespace Testing {
namespace {

struct Surface {
    QQuickItem* item;
    QString path;
    /// The part of it that is not clipped away, in the window.
    QRectF area;
    /// The centre of that part or, when there is none, of the list that it has been scrolled out of.
    QPointF spot;
};

QRectF AreaOf(const QQuickItem* item) {
    return item->mapRectToScene(item->boundingRect());
}

/// In the order of drawing.
void Collect(QQuickItem* item, QString path, QRectF view, std::vector<Surface>& surfaces) {
    // The children go with their parent, since Qt passes these states down to them.
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0)
        return;
    if (const QString name = item->objectName(); !name.isEmpty())
        path += (path.isEmpty() ? "" : "/") + name;
    if (item->acceptedMouseButtons().testFlag(Qt::LeftButton)) {
        const QRectF area = AreaOf(item) & view;
        surfaces.push_back({item, path, area, area.isEmpty() ? view.center() : area.center()});
    }
    // Clipping affects the children only, so it comes after the item's own entry. A clipping item
    // wholly out of view leaves the view as it is, which keeps the centre of the outer list as the
    // spot.
    if (item->clip() && view.intersects(AreaOf(item)))
        view &= AreaOf(item);

    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z must keep their order, as Qt draws them that way.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        Collect(child, path, view, surfaces);
}

// The search starts at the parent, so a list isn't its own surrounding list. Null when there is
// none.
const QQuickItem* ListAround(const QQuickItem* item) {
    do {
        item = item->parentItem();
    } while (item && !item->inherits("QQuickFlickable"));
    return item;
}

} // namespace

std::vector<Control> ReachableControls() {
    QQuickItem* canvas = Engine::Runtime::Current().Canvas();
    std::vector<Surface> surfaces;
    Collect(canvas, {}, AreaOf(canvas), surfaces);

    std::vector<Control> controls;
    for (auto surface = surfaces.begin(); surface != surfaces.end(); ++surface) {
        // An item out of view without a list around it has no owner and is dropped. What lies
        // inside the owner doesn't cover it, so neither a button's own children nor the other rows
        // of a list count.
        const QQuickItem* owner = surface->area.isEmpty() ? ListAround(surface->item) : surface->item;
        const auto covers = [&](const Surface& above) {
            return above.area.contains(surface->spot) && !owner->isAncestorOf(above.item);
        };
        if (owner && std::none_of(std::next(surface), surfaces.end(), covers))
            controls.push_back({surface->item, surface->path});
    }
    return controls;
}

QPointF PointOn(const QQuickItem* item, QPointF at) {
    return item->mapToScene({item->width() * at.x(), item->height() * at.y()});
}

// With nested lists every level is checked, as an outer one may have moved the inner one away.
bool IsScrolledAway(const QQuickItem* item) {
    for (const QQuickItem* list = ListAround(item); list; list = ListAround(list)) {
        if (!AreaOf(list).contains(PointOn(item)))
            return true;
    }
    return false;
}

} // namespace Testing
