#pragma once

#include "engine/scene/Objects.h"

namespace UI {

/// Makes an object from a template, centred on `place` and as its child.
inline QQuickItem* SpawnOn(QQmlComponent* prefab, QQuickItem* place) {
    QQuickItem* item = Engine::Instantiate(prefab, place);
    item->setPosition(QPointF(place->width() - item->width(), place->height() - item->height()) / 2);
    return item;
}

/// The same for an effect that is gone after `seconds`. Without a template, does nothing.
inline void SpawnBurstOn(QQmlComponent* prefab, QQuickItem* place, double seconds) {
    if (prefab)
        Engine::Destroy(SpawnOn(prefab, place), seconds);
}

} // namespace UI
