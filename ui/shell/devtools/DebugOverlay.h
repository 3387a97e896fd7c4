#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Writes the frame rate, the slowest frame and the shown page into "Text", twice a second.
class DebugOverlay : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override { WantEveryFrame(); }
    void EveryFrame() override;

    int _frames = 0;
    double _seconds = 0;
    double _slowest = 0;
};

} // namespace UI
