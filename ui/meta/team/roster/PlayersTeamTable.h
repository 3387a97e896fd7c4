#pragma once

#include "network/StateManager.h"
#include "ui/meta/team/roster/PlayersTeamTableRow.h"

namespace UI::Meta {

/// The own team's roster. Its rows are the children of its object. A render updates the rows that stand in place;
/// of the rows that it adds, those in view stand at once and the rest follow a few a frame. The rows are first made
/// while the page still hides, a few a frame, and then painted with the page and the team's panel, so that showing the
/// page mostly fills in rows that stand and paints only what has changed.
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

    /// Rows made in a frame once those in view stand.
    static constexpr int ROWS_PER_FRAME = 3;

    /// Hands the captaincy over and, once the server has agreed, ends the promotion mode.
    void Promote(const QString& userId);

private:
    void Created() override;
    void FirstFrame() override;
    /// With `shown`, the rows in view stand at once; without it, every row follows in turn.
    void Render(ViewType view, bool shown);
    /// Paints the page and the team's panel while they hide, once the rows made ahead stand.
    Engine::Routine PaintPageAhead();
    void PromotionStateChange(bool open);
    /// The rows that stand and are not about to go, in order.
    QList<QQuickItem*> StandingRows() const;
    void RenderRow(PlayersTeamTableRow* row, const Proto::Team::TeamPlayer& player, int position, ViewType view) const;

    QQmlComponent* _rowTemplate = nullptr;
    Engine::RoutineHandle _remainingRows;
};

} // namespace UI::Meta
