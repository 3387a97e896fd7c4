#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

/// The table of the own team's league group. It stands on a `ScrollView`, whose "TableHeader" stays above the rows.
class LeagueTableScrollView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* topPlacesTemplate MEMBER _topPlacesTemplate)

public:
    void setTeamToRender(const Proto::League::GetLeagueGroupResponse& group) { _teamToRender = group; }
    void Render();

private:
    QQmlComponent* _topPlacesTemplate = nullptr;
    Proto::League::GetLeagueGroupResponse _teamToRender;
};

} // namespace UI::Meta
