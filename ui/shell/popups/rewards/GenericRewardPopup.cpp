/*
 * Shows a reward as text with either gem and energy amounts or a free text, and leaves the button
 * and the claim to RewardPopup.
 */
#include "ui/shell/popups/rewards/GenericRewardPopup.h"

#include "engine/widgets/Label.h"
#include "ui/shell/analytics/AnalyticsUtil.h"

namespace UI::Popup {

void GenericRewardPopup::Render(const QString& text, int gems, int energy, const QString& rewardId,
                                std::function<void()> onClick) {
    // Kept for the analytics event, which is sent only at closing.
    _gems = gems;
    _energy = energy;
    Find<Engine::Label>("GenericText")->SetText(Engine::RichText::Escaped(text));
    ShowAmount("Rewards/Gems", gems, gems != 0);
    ShowAmount("Rewards/Energy", energy, energy != 0);
    Offer(rewardId, "CloseButton", std::move(onClick));
}

void GenericRewardPopup::Render(const QString& text, const QString& uniText, const QString& rewardId,
                                std::function<void()> onClick) {
    // The zeros hide both amount labels, and are also what ClosePopup reports. Unlike `text`,
    // `uniText` is set without escaping.
    Render(text, 0, 0, rewardId, std::move(onClick));
    Find<Engine::Label>("RewardsUniText")->SetText(uniText);
}

void GenericRewardPopup::ClosePopup() {
    AnalyticsUtil::analyticsEvent("claim_generic_reward", "gems", _gems, "energy", _energy);
    DestroyPopupAndContinue();
    Engine::Log::Info("Destroyed");
}

} // namespace UI::Popup
