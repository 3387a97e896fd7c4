#pragma once

#include "engine/scene/Component.h"

#include <QColor>

namespace UI {

/// Cycles the colour of its rectangle or picture through three colours.
class GradientColorChanger : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color1 MEMBER _color1)
    Q_PROPERTY(QColor color2 MEMBER _color2)
    Q_PROPERTY(QColor color3 MEMBER _color3)
    /// In transitions per second.
    Q_PROPERTY(double transitionSpeed MEMBER _transitionSpeed)

private:
    void FirstFrame() override;
    void EveryFrame() override;

    QColor _color1 = Qt::white;
    QColor _color2 = Qt::black;
    QColor _color3 = Qt::red;
    double _transitionSpeed = 1;
    double _blend = 0;
    std::size_t _currentColorPhase = 0;
};

} // namespace UI
