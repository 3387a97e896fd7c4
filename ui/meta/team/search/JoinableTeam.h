#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <QColor>

namespace Engine {
class Button;
}

namespace UI::Meta {

/// A team's card, in the list of joinable teams or at the top of the other-team popup.
class JoinableTeam : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool alreadyInPopup MEMBER alreadyInPopup)
    /// A picture that only the first card of the list keeps. Optional.
    Q_PROPERTY(QQuickItem* extraTexture MEMBER extraTexture)
    Q_PROPERTY(QColor panelColor MEMBER _panelColor NOTIFY panelColorChanged)

public:
    /// A request to join has been sent.
    static inline Engine::Event<> TeamJoinStarted;

    Proto::Team::GetTeamResponse team;
    bool isFirst = false;
    bool alreadyInPopup = false;
    QQuickItem* extraTexture = nullptr;

    void Render();
    /// Never for the player's own team.
    void ShowJoinButton();
    void HideJoinButton() { SetJoinButtonShown(false); }

signals:
    void panelColorChanged();

private:
    void Created() override;

    void OnTapped();
    void JoinTeam();
    void SetJoinButtonShown(bool shown);
    /// How far the labels beside the join button move when it comes or goes.
    QPointF CalcualtePositionAddition() const;

    Engine::Button* _joinButton = nullptr;
    QColor _panelColor;
};

} // namespace UI::Meta
