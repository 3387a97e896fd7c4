#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks an object for `FindByTag`.
class Tag : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)

public:
    QString name;
};

} // namespace Engine
