/*
 * Opens the popups that announce a reward and wires up how each is claimed. Level, generic, season
 * pass and match popups pass their data to a component on the popup, which handles the taps
 * itself. Season, referral and commission popups have no such component here: their labels are
 * filled and their buttons subscribed in place. Those subscriptions are tied to the popup, not to
 * the manager, and copy the reward id because the tap comes later.
 */
#include "ui/shell/popups/PopupManager.h"

#include "app/audio/AudioManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/FrameTaskRunner.h"
#include "network/RpcException.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/SpritesInText.h"
#include "ui/meta/shop/effects/ShopEffect.h"
#include "ui/shell/analytics/AnalyticsUtil.h"
#include "ui/shell/popups/rewards/GenericRewardPopup.h"
#include "ui/shell/popups/rewards/NewLvlPopup.h"
#include "ui/shell/popups/rewards/SeasonPassLevelUpReward.h"
#include "ui/shell/popups/rewards/VictoryPopup.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Popup {

using Engine::Button;
using Engine::Label;
using Network::StateManager;

namespace {

// Picks the layout for the two reward types that have one and throws for any other. The caller
// evaluates it before ShowCustomPopup, so a wrong type opens no popup at all.
const char* SeasonRewardTemplate(Proto::Reward::RewardType type) {
    if (type == Proto::Reward::SEASON)
        return "rewards/SeasonFinishedPopup";
    if (type == Proto::Reward::WORLD_CUP)
        return "rewards/WorldCupRewardPopup";
    throw std::invalid_argument(fmt::format("Reward type {0} has no season popup", static_cast<int>(type)));
}

/// The server answered a claim that it holds no such reward: already claimed elsewhere, or withdrawn.
bool IsRewardGone(const std::exception_ptr& failure) {
    // Rethrowing is how the type of a stored exception is recovered, so `failure` must not be
    // null. Only a NotFound answer counts as gone; another status code or exception type gives
    // false, which leaves the claim open to a retry.
    try {
        std::rethrow_exception(failure);
    } catch (const Network::RpcException& error) {
        return error.Code() == Network::StatusCode::NotFound;
    } catch (...) {
        return false;
    }
}

} // namespace

void PopupManager::CreateNewLvlPopup(int level, int gems, int energy, const QString& rewardId, OnClick onClick) {
    StateManager::Instance().GetAudioManager()->PlayMiscellaneousSfx(App::MiscellaneousSfx::LevelUp);
    auto* popup = Engine::Find<NewLvlPopup>(ShowCustomPopup(Template("rewards/NewLvlView")));
    popup->Render(level, gems, energy, rewardId, std::move(onClick));
}

void PopupManager::CreateGenericRewardPopup(const QString& text, int gems, int energy, const QString& rewardId,
                                            OnClick onClick, const QString& uniText) {
    auto* popup = Engine::Find<GenericRewardPopup>(ShowCustomPopup(Template("rewards/GenericRewardView")));
    // A given `uniText` replaces the amounts: `gems` and `energy` are then not passed on, and the
    // popup works with zeros instead.
    if (uniText.isEmpty())
        popup->Render(text, gems, energy, rewardId, std::move(onClick));
    else
        popup->Render(text, uniText, rewardId, std::move(onClick));
}

void PopupManager::CreateSeasonPassUpPopup(const QString& rewardId, const QString& level, const QString& rewardText) {
    auto* popup = Engine::Find<SeasonPassLevelUpReward>(ShowCustomPopup(Template("rewards/SeasonPassUpView")));
    popup->Render(rewardId, level, rewardText);
}

VictoryPopup* PopupManager::CreateMatchResultPopup(const MatchResult& result,
                                                   const std::optional<Proto::Reward::GameReward>& claim,
                                                   OnClick claimDouble) {
    auto* popup = Engine::Find<VictoryPopup>(ShowCustomPopup(Template("rewards/VictoryView")));
    popup->Render(result, claim, std::move(claimDouble));
    // Returned so that the caller can go on working with the popup. It is no transfer of
    // ownership: the popup destroys itself when it closes.
    return popup;
}

void PopupManager::CreateSeasonRewardPopup(const QString& title, int energy, int gems, const QString& rewardId,
                                           Proto::Reward::RewardType type) {
    QQuickItem* popup = ShowCustomPopup(Template(SeasonRewardTemplate(type)));
    // The title is escaped so that markup characters in it show as written; the team name below
    // gets the same effect from SetPlainText.
    Engine::Find<Label>(popup, "Place")->SetText(Engine::RichText::Escaped(title));
    Engine::Find<Label>(popup, "Rewards")
        ->SetText(Format("{0}{1}    {2}{3}", energy, SpritesInText::Get(TxtSprite::Energy), gems,
                         SpritesInText::Get(TxtSprite::Gem)));

    auto* flag = Engine::Find<FlagController>(popup, "Flag");
    // A player without a team has no region to show, so the flag is hidden instead of rendered.
    if (const Network::TeamPtr team = StateManager::Instance().GetPlayerTeam())
        flag->Render(Engine::ToQt(team->region()));
    else
        Engine::SetActive(flag->Item(), false);
    Engine::Find<Label>(popup, "Team")->SetPlainText(StateManager::Instance().GetPlayerTeamName());

    // The popup stays up until the claim's callback runs, which destroys it and then reports the
    // amounts captured when it was opened.
    Engine::Find<Button>(popup, "Claim")->OnClick.Subscribe(popup, [=] {
        StateManager::Instance().ClaimRewardAsync(rewardId, [=] {
            Engine::Destroy(popup);
            AnalyticsUtil::analyticsEvent("claim_generic_reward", "gems", gems, "energy", energy);
        });
    });
}

void PopupManager::CreateReferralsRewardPopup(const QString& rewardId, int level, int reward) {
    QQuickItem* popup = ShowCustomPopup(Template("rewards/ReferralsRewardPopup"));
    Engine::Find<Label>(popup, "SubTitle")->SetText(Term("misc.popups.referralsReward.title"));
    Engine::Find<Label>(popup, "Level")->SetText(QString::number(level) + SpritesInText::Get(TxtSprite::LevelStar));
    Engine::Find<Label>(popup, "RewardStrip/Reward")->SetText(QString::number(reward));

    auto* collect = Engine::Find<Button>(popup, "CollectButton");
    collect->OnClick.Subscribe(popup, [=] {
        // The button is disabled so that more taps do not start a second claim beside this one.
        // Success destroys the popup; a failure either destroys it too or enables the button
        // again, depending on IsRewardGone.
        Network::FrameTaskRunner::RunTask(
            StateManager::Instance().ClaimReward(rewardId), [collect] { collect->SetInteractable(false); },
            Engine::Bind(popup, [popup] { Engine::Destroy(popup); }),
            [popup = QPointer(popup), button = QPointer(collect)](const std::exception_ptr& failure) {
                Engine::Log::Exception(failure);
                // A reward that the server does not hold can never be claimed: trying again would keep the player
                // behind this popup for good.
                if (IsRewardGone(failure))
                    Engine::Destroy(popup);
                else if (button)
                    button->SetInteractable(true);
            });
    });
}

void PopupManager::CreatePurchaseCommissionPopup(const QString& rewardId, int gems) {
    QQuickItem* popup = ShowCustomPopup(Template("rewards/PurchaseCommissionPopup"));
    Engine::Find<Label>(popup, "Reward/Units")->SetText(QString::number(gems) + SpritesInText::Get(TxtSprite::Gem));
    Engine::Find<Button>(popup, "Collect")->OnClick.Subscribe(popup, [rewardId] {
        StateManager::Instance().ClaimRewardAsync(rewardId);
        // The gem animation does not wait for the claim's answer, and is skipped when no
        // ShopEffect is found.
        if (auto* effect = Engine::TryFindOfType<Meta::ShopEffect>())
            effect->AnimateIcon(Meta::ShopEffectType::Gem);
    });
}

} // namespace UI::Popup
