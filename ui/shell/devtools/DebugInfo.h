#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Shows the device's and the player's ids in "Text". A tap copies them, and many taps reveal the console.
class DebugInfo : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* consoleObject MEMBER _console)
    Q_PROPERTY(QQuickItem* copied MEMBER _copied)

private:
    void Created() override;

    void OnClick();

    QQuickItem* _console = nullptr;
    QQuickItem* _copied = nullptr;
    int _clicked = 0;
};

} // namespace UI
