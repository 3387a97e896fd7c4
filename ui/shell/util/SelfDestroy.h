#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Destroys its object `timeToDestroy` seconds after it first runs.
class SelfDestroy : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double timeToDestroy MEMBER TimeToDestroy)

public:
    double TimeToDestroy = 0;

private:
    void FirstFrame() override {
        After(TimeToDestroy, [this] { Engine::Destroy(Item()); });
    }
};

} // namespace UI
