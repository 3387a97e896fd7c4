#pragma once

#include "engine/scene/Objects.h"

#include <QQmlListProperty>

namespace UI {

/// The objects that a template lists for an effect.
class ObjectList {
public:
    QQmlListProperty<QQuickItem> Property(QObject* owner) { return {owner, &_items}; }
    const QList<QQuickItem*>& Items() const { return _items; }

    /// Empty entries are skipped.
    void SetActive(bool active) const {
        for (QQuickItem* item : _items) {
            if (item)
                Engine::SetActive(item, active);
        }
    }

private:
    QList<QQuickItem*> _items;
};

} // namespace UI
