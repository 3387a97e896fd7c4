#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"
#include "ui/shell/popups/rewards/MatchResult.h"

#include <optional>

namespace UI::Popup {

/// A match's result and reward, with the offer of a video that doubles it.
class VictoryPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The template chooses its pictures by these.
    Q_PROPERTY(bool victory MEMBER _victory NOTIFY rendered)
    Q_PROPERTY(bool doubled MEMBER _doubled NOTIFY rendered)

public:
    void Render(const MatchResult& result, const std::optional<Proto::Reward::GameReward>& claim,
                std::function<void()> claimDouble);
    void EnableDouble(bool isTrue);
    void ClosePopup();
    void AnimateResults();

signals:
    void rendered();

private:
    void Created() override;
    void RenderTeam(const QString& side, const QString& name, const QString& region, bool own);

    bool _victory = false;
    bool _doubled = false;
};

} // namespace UI::Popup
