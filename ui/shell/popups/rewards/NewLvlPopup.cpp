/*
 * Shows the new level with its gems and energy, hiding an amount that is not positive.
 */
#include "ui/shell/popups/rewards/NewLvlPopup.h"

#include "engine/widgets/Label.h"
#include "ui/meta/shop/effects/ShopEffect.h"
#include "ui/shell/analytics/AnalyticsUtil.h"

namespace UI::Popup {

void NewLvlPopup::Render(int level, int gems, int energy, const QString& rewardId, std::function<void()> onClick) {
    _level = level;
    Find<Engine::Label>("LevelUpLogo/Level")->SetText(QString::number(level));
    ShowAmount("Rewards/Gems", gems, gems > 0);
    ShowAmount("Rewards/Energy", energy, energy > 0);
    Offer(rewardId, "CloseButton", std::move(onClick));
}

void NewLvlPopup::ClosePopup() {
    if (auto* effect = Engine::TryFindOfType<Meta::ShopEffect>())
        effect->AnimateLevelUp();
    AnalyticsUtil::analyticsEvent("level_up", "level", _level);
    // This override replaces the base version, so it has to make this call itself: it destroys the
    // popup and resumes auto-spin.
    DestroyPopupAndContinue();
}

} // namespace UI::Popup
