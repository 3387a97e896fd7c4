#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Names the two objects that fill the screen above and below the safe area.
class SafeAreaNotchGradient : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* topGradient MEMBER _topGradient)
    Q_PROPERTY(QQuickItem* bottomGradient MEMBER _bottomGradient)

private:
    QQuickItem* _topGradient = nullptr;
    QQuickItem* _bottomGradient = nullptr;
};

} // namespace UI
