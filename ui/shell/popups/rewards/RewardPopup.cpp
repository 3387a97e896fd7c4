/*
 * Carries a reward popup from the offer through the claim to its closing. Offer stores the reward
 * id and pauses auto-spin, CollectReward claims with that id, and ClosePopup, which subclasses may
 * override, ends in DestroyPopupAndContinue.
 */
#include "ui/shell/popups/rewards/RewardPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/match/spin/BetControls.h"

namespace UI::Popup {

void RewardPopup::Offer(const QString& rewardId, const QString& buttonPath, std::function<void()> onClick) {
    _rewardId = rewardId;

    auto* button = Find<Engine::Button>(buttonPath);
    // Offering again must leave one handler on the button, or a single tap would run the old one
    // as well.
    button->OnClick.Clear();
    button->OnClick.Subscribe(this, [this, onClick = std::move(onClick)] {
        if (!onClick) {
            CollectReward();
            return;
        }
        // Destruction waits for the end of the frame, so the popup goes even when the callback throws.
        Engine::Destroy(Item());
        onClick();
    });

    if (auto* bets = Engine::TryFindOfType<Match::BetControls>()) {
        // Read before the switch-off, since this value decides whether DestroyPopupAndContinue
        // turns auto-spin on again.
        wasAutoAttacking = bets->IsAutoAttackOn();
        bets->AutoAttackOff();
    }
}

void RewardPopup::CollectReward() {
    Network::StateManager::Instance().ClaimRewardAsync(_rewardId, [this] { ClosePopup(); });
}

void RewardPopup::DestroyPopupAndContinue() {
    Engine::Destroy(Item());
    if (auto* bets = Engine::TryFindOfType<Match::BetControls>(); bets && wasAutoAttacking)
        bets->RemoteAutoAttackOn();
}

void RewardPopup::ShowAmount(const QString& path, int amount, bool shown) {
    auto* label = Find<Engine::Label>(path);
    label->SetText('+' + QString::number(amount));
    Engine::SetActive(label, shown);
}

} // namespace UI::Popup
