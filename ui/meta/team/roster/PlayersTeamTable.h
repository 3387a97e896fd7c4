#pragma once

#include "network/StateManager.h"
#include "ui/meta/team/roster/PlayersTeamTableRow.h"

namespace UI::Meta {

/// The own team's roster. Its rows are the children of its object.
class PlayersTeamTable : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate)

public:
    using ViewType = PlayersTeamTableRow::ViewType;

    /// Null while the player has no team.
    Network::TeamPtr TeamToRender;
    Network::ProfilePtr UserProfile;

    /// In the captain's view or a player's, as the profile says.
    void Render();
    void Render(ViewType view);

    /// Hands the captaincy over and, once the server has agreed, ends the promotion mode.
    void Promote(const QString& userId);

private:
    void Created() override;
    void PromotionStateChange(bool open);

    QQmlComponent* _rowTemplate = nullptr;
};

} // namespace UI::Meta
