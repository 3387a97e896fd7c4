#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

/// Keeps one card, as a child of its object, for each of the teams that were suggested or found last.
class JoinableTeamsList : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER _cardTemplate)

signals:
    void rendered();

private:
    void Created() override;
    void RenderTeams(const std::vector<Proto::Team::GetTeamResponse>& teams);

    QQmlComponent* _cardTemplate = nullptr;
};

} // namespace UI::Meta
