/*
 * Shows the reward for a season pass level and offers it through RewardPopup, with no callback, so
 * that the tap claims it.
 */
#include "ui/shell/popups/rewards/SeasonPassLevelUpReward.h"

#include "engine/widgets/Label.h"
#include "ui/localization/Terms.h"

namespace UI::Popup {

namespace {

constexpr double kGlowMargins = 250;

} // namespace

void SeasonPassLevelUpReward::Render(const QString& rewardId, const QString& level, const QString& rewardText) {
    Find<Engine::Label>("Level/Text")->SetText(Engine::RichText::Escaped(level));
    Find<Engine::Label>("SubTitle")
        ->SetText(Term("misc.popups.seasonPassUp.subTitle", Engine::RichText::Escaped(level)));

    auto* reward = Find<Engine::Label>("RewardPanel/Units");
    reward->SetText(rewardText);
    // Measured after the text is set, because the glow follows its width: a text 300 wide gets a
    // glow of 550.
    Find("RewardPanel/Glow")->setWidth(reward->PreferredWidth() + kGlowMargins);
    Offer(rewardId, "Collect");
}

} // namespace UI::Popup
