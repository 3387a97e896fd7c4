/*
 * Sends purchases, claims and upgrades to the server and then brings the cached data up to date.
 * Depending on the call, success leads to a new profile fetch, to storing the profile found in the
 * reply, or to a team refresh. Energy purchases share one helper that also shows the player why a
 * purchase failed. Store purchases take a further step: a failed confirmation is sorted by its
 * status code, which decides whether the purchase is finished with the store or left open to be
 * delivered again.
 */
#include "network/MyIAPManager.h"
#include "network/RpcException.h"
#include "network/state/StateInternals.h"
#include "ui/meta/shop/EnergyProduct.h"
#include "ui/shell/popups/PopupManager.h"

namespace Network {
namespace {

using Proto::Profile::GetMyProfileResponse;

// The purchase returns no data, so the new energy arrives with the FetchUserAsync that follows,
// and onRefilled runs when that refresh has ended. On failure onError goes through the logging
// handler, and then the popup opens. The StateManager is captured by reference and must outlive
// the purchase.
void BuyEnergy(StateManager& sm, const Engine::Task<>& purchase, const Action& before, const std::string& label,
               Action onRefilled = {}, Action onError = {}) {
    const auto tellPlayer =
        [log = FrameTaskRunner::LogError(label, std::move(onError))](const std::exception_ptr& failure) {
            log(failure);
            const QString message = Engine::ToQt(Engine::Log::Describe(failure));
            const QString detail = StateManager::DetailFromRpcExMessage(message, "Unknown error occurred");
            UI::Popup::PopupManager::Instance().CreateErrorPopup(detail);
        };
    FrameTaskRunner::RunTask(
        purchase, before, [&sm, onRefilled = std::move(onRefilled)] { sm.FetchUserAsync(onRefilled); }, tellPlayer);
}

/// What a refused confirmation means for the store purchase.
enum class Refusal { MaySucceedLater, ConfirmedBefore, ForGood };

// Rethrows the failure to learn its type, so the pointer must not be null. Unavailable gives
// MaySucceedLater, AlreadyExists gives ConfirmedBefore and InvalidArgument falls to ForGood.
Refusal RefusalOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const RpcException& refusal) {
        switch (refusal.Code()) {
        case StatusCode::AlreadyExists:
            return Refusal::ConfirmedBefore;
        // These codes describe the state of the server, the connection or the session rather than
        // the purchase itself, so the same receipt may be accepted at a later try.
        case StatusCode::Unavailable:
        case StatusCode::DeadlineExceeded:
        case StatusCode::Unknown:
        case StatusCode::Internal:
        case StatusCode::Aborted:
        case StatusCode::ResourceExhausted:
        case StatusCode::Cancelled:
        case StatusCode::Unauthenticated:
            return Refusal::MaySucceedLater;
        // A code not listed above ends the purchase without credit. A new code for a passing
        // condition therefore has to be added to the list, or the player loses what was paid.
        default:
            return Refusal::ForGood;
        }
    } catch (...) {
        // It never reached the server.
        return Refusal::MaySucceedLater;
    }
}

} // namespace

void StateManager::PurchaseEnergyPack(UI::Meta::EnergyProduct product, Action before) {
    BuyEnergy(*this, _client->PurchaseEnergyPackFromStore(UI::Meta::NameOf(product)), before,
              "PurchaseEnergyPackFromStore");
}

// Differs from PurchaseEnergyPack in that the caller can follow the outcome: onRefilled comes
// after the profile refresh, not right after the purchase.
void StateManager::LowEnergyPopupPurchase(Action onRefilled, Action onError) {
    BuyEnergy(*this, _client->PurchaseEnergyPackFromPopup(), {}, "PurchaseEnergyPackFromPopup", std::move(onRefilled),
              std::move(onError));
}

void StateManager::GetTimeLimitedOffers(Completion<Proto::Shop::TimeLimitedOffersResponse> onComplete) {
    FrameTaskRunner::RunTask(_client->GetTimeLimitedOffers(), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("GetTimeLimitedOffers"));
}

void StateManager::GetCurrentStarterBundle(Completion<Proto::Shop::StarterOfferResponse> onComplete) {
    FrameTaskRunner::RunTask(_client->GetCurrentStarterBundle(), {}, std::move(onComplete),
                             FrameTaskRunner::LogError("GetCurrentStarterBundle"));
}

// Failures go to the caller's handler alone, without the logging used by the neighbouring calls,
// and the profile is not refreshed here.
void StateManager::GetRewardForSocialVisit(Proto::Reward::SocialVisitType type, Action onComplete,
                                           ErrorHandler onError) {
    FrameTaskRunner::RunTask(_client->GetRewardForSocialVisit(type), {}, std::move(onComplete), std::move(onError));
}

// The id is taken by value because the coroutine outlives the caller's expression and a reference
// could dangle. The refresh waits for the claim, so the fetched profile can contain the reward; a
// claim that throws skips it.
Engine::Task<> StateManager::ClaimReward(QString id) {
    const Engine::Task<> claim = _client->ClaimReward(id);
    co_await claim;
    const Engine::Task<> refresh = FetchUser();
    co_await refresh;
}

// Passes no completion, since the profile refresh is already part of the ClaimReward task.
void StateManager::ClaimRewardAsync(const QString& id, Action before, Action onError) {
    FrameTaskRunner::RunTask(ClaimReward(id), before, {},
                             FrameTaskRunner::LogError("ClaimRewardAsync", std::move(onError)));
}

// The reply is the new profile, so no fetch is needed. Storing it as a reply keeps an older fetch
// from bringing back the profile without the bonus, and RenderMatch runs once it is in place.
void StateManager::ClaimLiveBonusAsync() {
    const auto onClaimed = [this](const GetMyProfileResponse& profile) {
        SetUserProfileFromReply(std::make_shared<GetMyProfileResponse>(profile));
        RenderMatch();
    };
    FrameTaskRunner::RunTask(_client->ClaimLiveBonus(CurrentViewedMatch), {}, onClaimed,
                             FrameTaskRunner::LogError("ClaimLiveBonusAsync"));
}

// On success the team is fetched again, so listeners learn of the new state through OnTeamUpdated.
// The profile is not refreshed here.
void StateManager::LevelUpFacility(Proto::Settings::StadiumFacilityId id) {
    FrameTaskRunner::RunTask(
        _client->LevelUpFacility(id), {}, [this] { UpdatePlayerTeamAsync(); },
        FrameTaskRunner::LogError("LevelUpFacility"));
}

void StateManager::SpeedUpFacility(Proto::Settings::StadiumFacilityId id) {
    FrameTaskRunner::RunTask(
        _client->SpeedUpFacility(id), {}, [this] { UpdatePlayerTeamAsync(); },
        FrameTaskRunner::LogError("SpeedUpFacility"));
}

// Hands the task to the caller, who has to await it and deal with its failure; nothing is logged
// or refreshed here.
Engine::Task<Proto::Reward::GameReward> StateManager::AddReferral(const QString& userId) {
    return _client->AddReferral(userId);
}

Engine::Task<> StateManager::ClaimReferral(const QString& userId) {
    return _client->ClaimReferral(userId);
}

Engine::Task<Proto::Profile::ListReferralUsersResponse> StateManager::ListReferrals(const QString& referralCode) {
    return _client->ListReferrals(referralCode);
}

void StateManager::RegisterPushNotifications(const QString& token) {
    Engine::Log::Info("Setting token ");
    FrameTaskRunner::RunTask(_client->RegisterPushNotifications(token), {}, {},
                             FrameTaskRunner::LogError("RegisterPushNotifications"));
}

// Finishes the store purchase after the server has answered, not before, so that a lost connection
// cannot cost the player the credit. After Unavailable it stays unfinished for another delivery;
// after AlreadyExists it is finished, as the server has handled it.
void StateManager::ConfirmIAPPurchase(const QString& productId, const QString& receipt, const QString& transactionId) {
    const auto onConfirmed = [this, transactionId](const Proto::Shop::TransactionResponse& reply) {
        // A reply without a profile leaves the cached one as it is; the purchase is finished
        // either way.
        if (reply.has_profile())
            SetUserProfileFromReply(std::make_shared<GetMyProfileResponse>(reply.profile()));
        IAPManager->FinishPurchase(transactionId);
        MyIAPManager::SetPendingPurchase(false);
    };
    // An unfinished purchase is delivered again at the next start, so only one that may yet be credited stays so.
    const auto onFailed = [this, productId, transactionId,
                           log = FrameTaskRunner::LogError("IAPPurchaseConfirm")](const std::exception_ptr& failure) {
        log(failure);
        switch (RefusalOf(failure)) {
        case Refusal::MaySucceedLater:
            break;
        case Refusal::ConfirmedBefore:
            Engine::Log::Info("The purchase of {0} was confirmed before and is finished", productId);
            IAPManager->FinishPurchase(transactionId);
            break;
        case Refusal::ForGood:
            Engine::Log::Error("The purchase of {0} was refused for good and is finished without credit", productId);
            IAPManager->FinishPurchase(transactionId);
            break;
        }
        // Reached after each of the three outcomes. The pending flag is cleared first, so
        // listeners of OnPurchaseUnconfirmed no longer find a purchase pending.
        MyIAPManager::SetPendingPurchase(false);
        MyIAPManager::OnPurchaseUnconfirmed.Raise(productId);
    };
    FrameTaskRunner::RunTask(_client->IAPPurchaseConfirm(productId, transactionId, receipt, true), {}, onConfirmed,
                             onFailed);
}

} // namespace Network
