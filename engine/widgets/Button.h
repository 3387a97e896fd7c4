#pragma once

#include "engine/widgets/PointerArea.h"

namespace Engine {

/// A pointer area that also knows a long press. It draws nothing: its children are its look.
class Button : public Engine::PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double longPressSeconds MEMBER _longPressSeconds NOTIFY longPressSecondsChanged)

public:
    using PointerArea::PointerArea;

    /// Once per press, after `longPressSeconds` of game time. The release that follows is still a click.
    Event<> OnLongPress;

signals:
    void longPressSecondsChanged();

private:
    void mousePressEvent(QMouseEvent* event) override;

    double _longPressSeconds = 0.5;
};

} // namespace Engine
