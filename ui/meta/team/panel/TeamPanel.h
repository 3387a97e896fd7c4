#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"
#include "ui/meta/team/edit/EditTeam.h"

namespace UI {
class Screen;
class SubScreen;
} // namespace UI

namespace UI::Meta {

/// The header of the team screen. It follows the team's updates while that screen is shown.
class TeamPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::Meta::EditTeam* editTeamScreen MEMBER _editTeamScreen)

public:
    /// True when the captain begins to choose a successor, false when that is over.
    static inline Engine::Event<bool> PromotionStarted;

    /// The cached team, when there is one.
    void Render();
    void Render(const Proto::Team::GetTeamResponse& team);

private:
    void Created() override;

    void Screen_OnScreenShow(const Screen* screen);
    void SubScreen_OnSubScreenShow(const SubScreen* subScreen);
    void RenderPromotion(bool openPromotion);
    void ShowEditTeamScreen();

    EditTeam* _editTeamScreen = nullptr;
};

} // namespace UI::Meta
