#pragma once

#include "engine/scene/Component.h"

namespace App {

/// Brings the game scene up to date whenever the player returns to the app.
class PauseManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Created() override;

private:
    void OnPauseChanged(bool isPaused);
};

} // namespace App
