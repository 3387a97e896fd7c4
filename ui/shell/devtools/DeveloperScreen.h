#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Binds the debug buttons of the developer screen.
class DeveloperScreen : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Blocks.
    static void OnEnergyClick(int value);

private:
    void Created() override;

    void BindButton(const QString& name, std::function<void()> action);

    QQuickItem* _content = nullptr;
};

} // namespace UI
