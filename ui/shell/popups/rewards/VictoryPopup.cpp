/*
 * Shows the result of a match with its rewards, and lets the player claim them or ask for double.
 * Created ties the double button to the availability of a rewarded video, while Render fills the
 * labels and subscribes both buttons. Claiming ends in ClosePopup, which starts the reward
 * animation and destroys the popup.
 */
#include "ui/shell/popups/rewards/VictoryPopup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "platform/ads/RewardedVideoService.h"
#include "ui/localization/Terms.h"
#include "ui/meta/shop/effects/NoAdAnim.h"
#include "ui/meta/shop/effects/ShopEffect.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Popup {

using Engine::Button;
using Engine::Label;

namespace {

constexpr QColor kOwnColour(49, 125, 207);
constexpr QColor kOpponentColour(205, 52, 49);

// Doubles only the number shown: 15 becomes 30, with a colour in front. The 64-bit parameter keeps
// doubling a large int from overflowing.
QString AmountText(qint64 amount, const char* sprite, bool doubled) {
    return Format(R"({0}{1}<sprite="{2}" name="{2}">)", doubled ? "<color=#FFD700>" : "", doubled ? 2 * amount : amount,
                  sprite);
}

} // namespace

void VictoryPopup::Created() {
    Platform::Ads().OnVideoAvailable.Subscribe(this, [this] { EnableDouble(true); });
    Platform::Ads().OnVideoUnavailable.Subscribe(this, [this] { EnableDouble(false); });
    // The two subscriptions report only later changes, so the present state is set here.
    EnableDouble(Platform::Ads().IsVideoAvailable());
}

void VictoryPopup::Render(const MatchResult& result, const std::optional<Proto::Reward::GameReward>& claim,
                          std::function<void()> claimDouble) {
    _victory = result.IsVictory();
    _doubled = result.doubled;
    // Emitted after both fields are set, so that listeners read the new values.
    emit rendered();

    // A draw is no victory, so 2:2 gets the defeat title.
    Find<Label>("Won")->SetText(
        Term(_victory ? "misc.popups.victory.titleVictory" : "misc.popups.victory.titleDefeat"));
    RenderTeam("Home", result.homeTeamName, result.homeRegion, result.myTeamIsHome);
    RenderTeam("Away", result.awayTeamName, result.awayRegion, !result.myTeamIsHome);
    Find<Label>("Score")->SetText(Format("{0}:{1}", result.homeScore, result.awayScore));

    Find<Label>("Bricks")->SetText(QString::number(result.bricks));
    auto* bonus = Find<Label>("BricksBonus");
    bonus->SetText(Term("misc.popups.victory.bonus", result.brickBonus));
    Engine::SetActive(bonus, result.brickBonus > 0);
    Find<Label>("Energy")->SetText(AmountText(result.energy, "EnergyGiftN", _doubled));
    Find<Label>("Gems")->SetText(AmountText(result.gems, "GemIconShop", _doubled));

    auto* doubleButton = Find<Button>("DoubleButton");
    // Hiding is separate from the enabling in EnableDouble: a doubled result hides the button
    // whether or not a video is available.
    Engine::SetActive(doubleButton, !_doubled);
    if (claimDouble)
        doubleButton->OnClick.Subscribe(this, std::move(claimDouble));
    // The claim is copied into the handler, as the tap comes after Render has returned. Without
    // one there is nothing to ask of the server, and the popup closes at once.
    Find<Button>("ClaimButton")->OnClick.Subscribe(this, [this, claim] {
        if (claim)
            Network::StateManager::Instance().ClaimRewardAsync(Engine::ToQt(claim->rewardid()),
                                                               [this] { ClosePopup(); });
        else
            ClosePopup();
    });
}

// `side` is the first part of the widget paths: "Home" leads to "Home/Team". The colour tells the
// player's own side from the opponent's, wherever it stands.
void VictoryPopup::RenderTeam(const QString& side, const QString& name, const QString& region, bool own) {
    Find<Label>(side + "/Team")->SetPlainText(name);
    Find<Label>(side + "/SubText")->SetColor(own ? kOwnColour : kOpponentColour);
    Find<FlagController>(side + "/Flag")->Render(region);
}

void VictoryPopup::EnableDouble(bool isTrue) {
    auto* button = Find<Button>("DoubleButton");
    button->SetInteractable(isTrue);
    // The animation runs exactly while the button is disabled, so the two are switched together.
    auto* noAdAnim = Engine::Find<Meta::NoAdAnim>(button);
    if (isTrue)
        noAdAnim->Stop();
    else
        noAdAnim->Run();
}

void VictoryPopup::ClosePopup() {
    AnimateResults();
    Engine::Destroy(Item());
}

void VictoryPopup::AnimateResults() {
    // The effect is optional; without one the popup closes with no animation.
    if (auto* effect = Engine::TryFindOfType<Meta::ShopEffect>())
        effect->AnimateIcon(Meta::ShopEffectType::Both);
}

} // namespace UI::Popup
