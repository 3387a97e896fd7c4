/*
 * Shows the own referral code and the referred friends, and lets the player claim the rewards for
 * them. Showing the screen, having a code accepted and claiming a reward all lead to
 * PrepareRender, which clears the rows and requests the list; Render then builds the rows from the
 * reply. The flag _pendingRender admits one request at a time, and guests get none. The banner
 * follows the shared flag IsReferred, except for a few seconds after a claim.
 */
#include "ui/meta/referrals/ReferralsScreen.h"

#include "engine/Text.h"
#include "engine/async/Waits.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/FrameTaskRunner.h"
#include "network/StateManager.h"
#include "platform/device/ClipboardService.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/meta/referrals/GemsText.h"
#include "ui/meta/referrals/ReferralsRewardClaimPoupup.h"
#include "ui/meta/referrals/ReferralsTab.h"
#include "ui/shell/navigation/ScreenSwitcher.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Meta {
namespace {

using Engine::Button;
using Engine::Label;
using Engine::SetActive;
using Network::FrameTaskRunner;
using Network::StateManager;
using Popup::PopupManager;
using Proto::Profile::ReferralUserData;

constexpr double kClaimedBannerSeconds = 5;

const auto& Rules() {
    return StateManager::Instance().GetGameSettings().referrals();
}

// Sorts a copy, as the reply is const. The stable sort keeps the reply's order among equals:
// levels 3, 7, 3 become 7, 3, 3 with the first 3 still ahead of the second.
std::vector<ReferralUserData> HighestLevelFirst(const google::protobuf::RepeatedPtrField<ReferralUserData>& players) {
    std::vector<ReferralUserData> sorted(players.begin(), players.end());
    std::ranges::stable_sort(sorted, std::greater(), &ReferralUserData::level);
    return sorted;
}

} // namespace

void ReferralsScreen::Created() {
    _stateText = Find("ReferralsScrollView/StateText");
    _rows = Find("ReferralsScrollView/Viewport/Content");

    Find<Button>("Banner/Strip/InfoButton")->OnClick.Subscribe(this, [] {
        PopupManager::Instance().CreateReferrerInfoPopup();
    });
    Find<Button>("Banner/Strip/RedeemState/Claim")->OnClick.Subscribe(this, [] {
        PopupManager::Instance().CreateReferralsRewardRedeemPopup();
    });
    Find<Button>("InviteTab/CodeField")->OnClick.Subscribe(this, &ReferralsScreen::CopyCode);
    ScreenSwitcher::OnScreenShow.Subscribe(this, &ReferralsScreen::HandleRender);
    ReferralsRewardClaimPoupup::OnReferalAdd.Subscribe(this, &ReferralsScreen::PrepareRender);
    // Fills in what does not depend on the list. The friends are requested later, once
    // HandleRender sees this screen shown or a code is accepted.
    SetUp();
}

void ReferralsScreen::SetUp() {
    const auto& referrer = Rules().referrerrewards();
    Find<Label>("Banner/Strip/RedeemState/Reward")->SetText(GemsText(Rules().hardcurrencyforreferral()));
    Find<Label>("InviteTab/Bonus")->SetText('+' + GemsText(referrer.hardcurrencyforreferring()));
    // The term is turned into a finished string when this runs, so it is kept as a handler and run
    // again whenever texts are rendered. The level is captured by value, which spares the handler
    // a reference into the settings.
    const auto renderCondition = [this, level = referrer.minlevelforreward()] {
        Find<Label>("InviteTab/Condition")->SetText(Term("game.referralsScreen.inviteNote", level));
    };
    renderCondition();
    LocalizationManager::OnRenderTexts.Subscribe(this, renderCondition);

    const Network::ProfilePtr profile = StateManager::Instance().GetUserProfile();
    _referralCode = Engine::ToQt(profile->referralcode());
    _isGuest = StateManager::Instance().isGuestLogin;
    // A guest gets a disabled redeem button. The shader over the code and the guest message stay
    // as the layout has them, because the lines that hide them come after this return.
    if (_isGuest) {
        SetBannerState(BannerState::Inactive);
        SetActive(_stateText, false);
        return;
    }
    SetActive(Find("InviteTab/CodeField/Shader"), false);
    SetActive(Find("ReferralsScrollView/GuestLoginMessage"), false);
    Find<Label>("InviteTab/CodeField/Code")->SetPlainText(_referralCode);
    // The profile gives the flag its first value. Later the claim popup sets it directly, so the
    // banner need not wait for a newly fetched profile.
    IsReferred = !profile->referredby().empty();
}

void ReferralsScreen::CopyCode() {
    Platform::Clipboard().SetText(_referralCode);
    PopupManager::Instance().ShowCopyInfo();
}

void ReferralsScreen::HandleRender(Screen* shown) {
    // The event is raised for other screens as well, and those must not trigger a request here.
    if (!Engine::FindOfType<ScreenSwitcher>()->referralsScreen->Holds(shown))
        return;
    // Once a list has been rendered the first test fails and the store is no longer read. The
    // stored 1 keeps the introduction from opening again the next time this screen is created.
    if (_firstTimeRender && Platform::Prefs().GetInt(FIRST_LOOK_PREFS_KEY) == 0) {
        PopupManager::Instance().CreateReferrerInfoPopup();
        Platform::Prefs().SetInt(FIRST_LOOK_PREFS_KEY, 1);
    }
    PrepareRender();
}

void ReferralsScreen::PrepareRender() {
    // The rows are cleared here and not in Render, so two requests at once would each append their
    // rows and list the friends twice.
    if (_isGuest || _pendingRender)
        return;
    SetActive(_stateText, true);
    Engine::DestroyChildren(_rows);
    SetDefaultBannerState();
    // The flag goes up when the task starts, and both outcomes must take it down again; otherwise
    // every later call would stop at the check above and the list could not be reloaded.
    FrameTaskRunner::RunTask(
        StateManager::Instance().ListReferrals(_referralCode), [this] { _pendingRender = true; },
        Engine::Bind(this, [this](const Proto::Profile::ListReferralUsersResponse& reply) { Render(reply); }),
        Engine::Bind(this, [this](const std::exception_ptr& failure) { HandleException(failure); }));
}

void ReferralsScreen::Render(const Proto::Profile::ListReferralUsersResponse& reply) {
    _pendingRender = false;
    _firstTimeRender = false;
    Engine::Log::Info("REFERRALS: Rendering screen!");
    SetActive(_stateText, false);
    Find<Label>("ReferralsHeader/Invited")->SetText(Term("game.referralsScreen.friendsHeader"));

    Engine::Log::Info("REFERRALS: Rendering users! Rewarded: {0} Referrals: {1}", reply.rewardusers_size(),
                      reply.users_size());
    // The numbering runs on through both lists, with the friends who still bring a reward first.
    // Two of those and three others give positions 1 to 2 and 3 to 5, so levels descend only
    // within each list.
    int position = 0;
    for (const Friend& player : HighestLevelFirst(reply.rewardusers()))
        CreateTab(player, ++position, Rules().referrerrewards().hardcurrencyforreferring());
    for (const Friend& player : HighestLevelFirst(reply.users()))
        CreateTab(player, ++position, 0);
}

// The old rows are already gone, so the list stays empty beside the error text until the next
// request.
void ReferralsScreen::HandleException(const std::exception_ptr& failure) {
    _pendingRender = false;
    FrameTaskRunner::LogError("ListReferrals")(failure);
    SetActive(_stateText, true);
    Engine::Find<LocalizedText>(_stateText)->SetKey("misc.popups.error.title");
}

void ReferralsScreen::CreateTab(const Friend& player, int position, int reward) {
    // The callbacks below outlive the player, which is an element of a temporary vector in Render,
    // so they capture these copies instead.
    const QString userId = Engine::ToQt(player.userid());
    const QString name = Engine::ToQt(player.username());

    auto* row = Engine::Instantiate<ReferralsTab>(_rowTemplate, _rows);
    row->SetPosition(position);
    row->SetRegion(Engine::ToQt(player.country()));
    row->SetName(name);
    row->SetLevel(player.level());
    row->OnClick = [userId] { StateManager::Instance().CurrentViewedPlayer = userId; };
    // With a reward of 0 the claim button stays hidden, as the row left it when it was created.
    if (reward > 0) {
        row->SetReward(reward);
        row->OnClaim = [this, userId, name] { Claim(userId, name); };
    }
}

void ReferralsScreen::Claim(const QString& userId, const QString& name) {
    // Restarting replaces a banner routine that still waits. A second claim three seconds after
    // the first thus shows its name for the full five seconds, instead of being cut off after two
    // by the first routine.
    FrameTaskRunner::RunTask(
        StateManager::Instance().ClaimReferral(userId), {},
        Engine::Bind(this, [this, name] { RestartRoutine(_claimedInfo, RenderClaimedInfo(name)); }),
        FrameTaskRunner::LogError("ClaimReferral"));
}

// The name is taken by value because the routine resumes after the caller's string may be gone.
Engine::Routine ReferralsScreen::RenderClaimedInfo(QString name) {
    StateManager::Instance().FetchUserAsync();
    PrepareRender();
    // Has to follow PrepareRender, which puts the default banner back and would cover this one.
    SetBannerState(BannerState::Claimed);
    Find<Label>("Banner/Strip/ClaimedState/Player")->SetPlainText(name);
    co_await Engine::Seconds(kClaimedBannerSeconds);
    SetDefaultBannerState();
}

// Inactive and Redeem show the same strip and differ only in whether its button can be pressed.
void ReferralsScreen::SetBannerState(BannerState state) {
    SetActive(Find("Banner/Strip/RedeemState"), state == BannerState::Inactive || state == BannerState::Redeem);
    SetActive(Find("Banner/Strip/ClaimedState"), state == BannerState::Claimed);
    SetActive(Find("Banner/Strip/NeutralState"), state == BannerState::Neutral);
    Find<Button>("Banner/Strip/RedeemState/Claim")->SetInteractable(state != BannerState::Inactive);
}

} // namespace UI::Meta
