/*
 * Decides whether an item is shown: it is visible, its own opacity is above zero, and the
 * `Presence` above it is shown. Making one makes those of all ancestors too, up to the root. A
 * change then travels down this chain through `shownChanged`, and stops where the result stays the
 * same.
 */
#include "engine/scene/Presence.h"

#include <utility>

namespace Engine {

Presence::Presence(QQuickItem* item) : QObject(item), _item(item) {
    connect(item, &QQuickItem::visibleChanged, this, &Presence::Refresh);
    connect(item, &QQuickItem::opacityChanged, this, &Presence::Refresh);
    connect(item, &QQuickItem::parentChanged, this, &Presence::FollowParent);
    FollowParent();
}

Presence* Presence::qmlAttachedProperties(QObject* object) {
    while (object && !object->isQuickItemType())
        object = object->parent();
    return object ? Of(static_cast<QQuickItem*>(object)) : nullptr;
}

Presence* Presence::Of(QQuickItem* item) {
    auto* presence = item->findChild<Presence*>(QString(), Qt::FindDirectChildrenOnly);
    // The constructor makes the item its parent, so the next search finds it.
    return presence ? presence : new Presence(item);
}

void Presence::FollowParent() {
    if (_above && !_item->parentItem())
        return;
    // Otherwise the former parent would go on triggering refreshes here.
    if (_above)
        disconnect(_above, nullptr, this, nullptr);
    _above = _item->parentItem() ? Of(_item->parentItem()) : nullptr;
    if (_above)
        connect(_above, &Presence::shownChanged, this, &Presence::Refresh);
    Refresh();
}

void Presence::Refresh() {
    // An item loses its parent in QQuickItem's destructor, when the slots of its own class must no longer be called.
    if (_above && !_item->parentItem())
        return;
    const bool shown = _item->isVisible() && _item->opacity() > 0 && (!_above || _above->_shown);
    if (std::exchange(_shown, shown) != shown)
        emit shownChanged();
}

} // namespace Engine
