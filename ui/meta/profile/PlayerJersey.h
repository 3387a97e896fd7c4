#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace UI::Meta {

/// The back of a player's jersey, with name and number.
class PlayerJersey : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAX_JERSEY_NAME_LENGTH = 12;

    void Render(const QString& username, int number);
    Engine::Button* ProfileEditButton() const;
};

} // namespace UI::Meta
