#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

/// The roster of any team, in the other-team popup.
class OtherTeamTable : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* teamTableHeader MEMBER _teamTableHeader)
    Q_PROPERTY(QQuickItem* teamTableContent MEMBER _teamTableContent)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate)

public:
    void setTeamToRender(const Proto::Team::GetTeamResponse& team) { _teamToRender = team; }

    /// An informative table does not tell who is online.
    void Render(bool informative);

private:
    void Created() override;

    QQuickItem* _teamTableHeader = nullptr;
    QQuickItem* _teamTableContent = nullptr;
    QQmlComponent* _rowTemplate = nullptr;
    Proto::Team::GetTeamResponse _teamToRender;
};

} // namespace UI::Meta
