#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Label.h"
#include "proto/Messages.h"

namespace UI::Meta {

class JoinableTeam : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A request to join has been sent.
    static inline Engine::Event<> TeamJoinStarted;

    Proto::Team::GetTeamResponse team;

    void Render() { Find<Engine::Label>("JoinableTeamName")->SetPlainText(Engine::ToQt(team.name())); }
    void HideJoinButton() { Engine::SetActive(Find("JoinButton"), false); }
};

} // namespace UI::Meta
