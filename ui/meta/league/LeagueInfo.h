#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// The header that names the own team's league.
class LeagueInfo : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Render() { emit renderRequested(); }

signals:
    void renderRequested();
};

} // namespace UI::Meta
