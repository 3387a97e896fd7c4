#pragma once

#include "engine/scene/Component.h"

#include <QColor>

namespace UI {

/// Tints its particle emitter by auto-spin, and speeds it up with the bet.
class PlayButtonEffect : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor idleColor MEMBER _idleColor)
    Q_PROPERTY(QColor activeColor MEMBER _activeColor)

private:
    void Created() override;
    void FirstFrame() override { Tint(false); }

    void Tint(bool autoSpin);

    QColor _idleColor = Qt::green;
    QColor _activeColor = Qt::white;
};

} // namespace UI
