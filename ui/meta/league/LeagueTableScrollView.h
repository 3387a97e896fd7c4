#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

/// The table of the own team's league group.
class LeagueTableScrollView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void setTeamToRender(const Proto::League::GetLeagueGroupResponse& group) { _TeamToRender = group; }
    void Render() { emit renderRequested(); }

signals:
    void renderRequested();

private:
    Proto::League::GetLeagueGroupResponse _TeamToRender;
};

} // namespace UI::Meta
