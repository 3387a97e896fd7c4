#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <tuple>

namespace UI::Meta {

/// One player of the own team's roster.
class PlayersTeamTableRow : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The promote button asks for the confirmation of a pick.
    Q_PROPERTY(bool confirming READ IsConfirming NOTIFY rendered)
    /// The own row stands out; the others alternate.
    Q_PROPERTY(bool highlighted READ IsHighlighted NOTIFY rendered)
    Q_PROPERTY(bool alternate READ IsAlternate NOTIFY rendered)

public:
    enum class ViewType { Player, Captain, CaptainPromotion, CaptainPromotionConfirm };

    struct Data {
        Proto::Team::TeamPlayer Player;
        /// From 1.
        int Position = 0;
        bool IsMe = false;

        bool operator==(const Data& other) const;
    };

    void SetData(Data data) { _rowData = std::move(data); }
    void Render(ViewType view);
    /// Renders the row again in its view at another place of the roster.
    void Renumber(int position);
    bool IsConfirming() const { return _viewType == ViewType::CaptainPromotionConfirm; }
    bool IsHighlighted() const { return _rowData.IsMe; }
    bool IsAlternate() const { return !_rowData.IsMe && _rowData.Position % 2 != 0; }

signals:
    void rendered();

private:
    void Created() override;

    void RenderPlayer();
    void RenderActionButtons();
    void RenderOnlineStatus();
    void RenderStats();
    void HandlePromotionClick();

    /// The row picked last in the promotion mode.
    static Data _promotionSelectedData;

    Data _rowData;
    ViewType _viewType = ViewType::Player;
    /// What the properties above gave when they were last announced: confirming, highlighted, alternate.
    using Look = std::tuple<bool, bool, bool>;
    Look _shownLook{false, false, false};
};

} // namespace UI::Meta
