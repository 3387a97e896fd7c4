/*
 * Sends a friend's code, typed or pasted, and shows either the reward or an error. The collect
 * button steers the flow: it follows whether the field has text, goes off when a request starts
 * and comes back after a failure. Success destroys the popup and tells the referrals screen
 * through a static event.
 */
#include "ui/meta/referrals/ReferralsRewardClaimPoupup.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "network/FrameTaskRunner.h"
#include "network/RewardsManager.h"
#include "network/StateManager.h"
#include "platform/device/ClipboardService.h"
#include "ui/meta/referrals/GemsText.h"
#include "ui/meta/referrals/ReferralsScreen.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Meta {

using Network::StateManager;

void ReferralsRewardClaimPoupup::Created() {
    Engine::SetActive(Find("WrongCode"), false);
    const int gems = StateManager::Instance().GetGameSettings().referrals().hardcurrencyforreferral();
    Find<Engine::Label>("Gems")->SetText(GemsText(gems));

    auto* input = Find<Engine::InputField>("InputField");
    input->OnValueChanged.Subscribe(this, [this](const QString& code) { AllowRedeem(!code.isEmpty()); });
    Find<Engine::Button>("Paste")->OnClick.Subscribe(this, [input] { input->SetText(Platform::Clipboard().Text()); });
    Find<Engine::Button>("CollectButton")->OnClick.Subscribe(this, &ReferralsRewardClaimPoupup::Redeem);
    // The handler above runs only when the text changes, so the state for the still untouched
    // field is set here.
    AllowRedeem(false);
}

void ReferralsRewardClaimPoupup::Redeem() {
    // An accepted code counts also when the player has closed the popup meanwhile.
    const auto accepted = [popup = QPointer(Item())](const Proto::Reward::GameReward& reward) {
        Engine::Log::Info("REFERRALS: Redeem was successful!");
        // Must be set before the event is raised: the referrals screen answers the event by
        // choosing its banner from this flag, and would otherwise offer the redeem button again.
        ReferralsScreen::IsReferred = true;
        StateManager::Instance().GetRewardsManager()->DisplayReward(reward);
        StateManager::Instance().FetchUserAsync();
        OnReferalAdd.Raise();
        Engine::Destroy(popup);
    };
    // Success is bound to the popup manager and not to this popup, so its handler must not use
    // this. It holds only a QPointer, which turns null once the item is gone.
    Network::FrameTaskRunner::RunTask(
        StateManager::Instance().AddReferral(Find<Engine::InputField>("InputField")->Text().toUpper()),
        [this] { AllowRedeem(false); }, Engine::Bind(&Popup::PopupManager::Instance(), accepted),
        Engine::Bind(this, [this](const std::exception_ptr& failure) { HandleException(failure); }));
}

// The wrong code note appears for every failure, whatever its cause, and the button comes back so
// that the same code can be sent again.
void ReferralsRewardClaimPoupup::HandleException(const std::exception_ptr& failure) {
    Network::FrameTaskRunner::LogError("AddReferral")(failure);
    Engine::SetActive(Find("WrongCode"), true);
    AllowRedeem(true);
}

void ReferralsRewardClaimPoupup::AllowRedeem(bool allowed) {
    Find<Engine::Button>("CollectButton")->SetInteractable(allowed);
}

} // namespace UI::Meta
