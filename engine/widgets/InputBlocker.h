#pragma once

#include "engine/widgets/PointerArea.h"

namespace Engine {

/// Keeps presses and the wheel from whatever lies behind it.
class InputBlocker : public Engine::PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    using PointerArea::PointerArea;

private:
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

} // namespace Engine
