#pragma once

#include "engine/scene/Component.h"

namespace UI::Popup {

/// A popup that holds auto-spin while it offers a reward. It closes on the tap, before the server has answered.
class RewardPopup : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool wasAutoAttacking = false;

    void CollectReward();

protected:
    /// Switches auto-spin off and makes the button at `buttonPath` claim the reward, or run `onClick` if there is one.
    void Offer(const QString& rewardId, const QString& buttonPath, std::function<void()> onClick = {});

    /// Runs when the claim has been sent.
    virtual void ClosePopup() { DestroyPopupAndContinue(); }
    void DestroyPopupAndContinue();

    /// Writes "+" and the amount to the label at `path`.
    void ShowAmount(const QString& path, int amount, bool shown);

private:
    QString _rewardId;
};

} // namespace UI::Popup
