#pragma once

#include "engine/scene/Component.h"
#include "network/StateManager.h"

namespace UI::Meta {

/// The own team's roster.
class PlayersTeamTable : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Null while the player has no team.
    Network::TeamPtr TeamToRender;
    Network::ProfilePtr UserProfile;

    void Render() { emit renderRequested(); }

signals:
    void renderRequested();
};

} // namespace UI::Meta
