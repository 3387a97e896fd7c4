/*
 * Carries a spin from request to applied result. SendSpinRequest closes the _canShoot gate and
 * keeps the profile and floor as they were; the reply is queued, parsed, handed to the cards and
 * stored in the _last fields. Nothing is applied until the cards or a minigame report their end to
 * ApplyOutcome, which updates the local profile, shows the rewards, reopens the gate and, with
 * auto-spin on, sends the next request. A reply that cannot be played skips all this and only
 * reopens the gate.
 */
#include "ui/match/spin/SpinManager.h"

#include "engine/widgets/Label.h"
#include "network/MainThreadQueue.h"
#include "network/RewardsManager.h"
#include "proto/MessageJson.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Numbers.h"
#include "ui/localization/format/Util.h"
#include "ui/match/floor/InningInfoTab.h"
#include "ui/match/minigames/GiftMinigame.h"
#include "ui/match/minigames/Shootminigame.h"
#include "ui/match/spin/BetControls.h"
#include "ui/match/spin/CardAnimator.h"
#include "ui/match/spin/RewardEffects.h"
#include "ui/match/spin/SpinSound.h"
#include "ui/match/tutorial/Ftue.h"
#include "ui/shell/loading/SceneExtensions.h"

#include <cmath>
#include <numbers>

namespace UI::Match {
namespace {

using Network::StateManager;
using Proto::Match::SpinResponse;

constexpr std::string_view kTripleShoot = "Shoot_Shoot_Shoot";

// Compares the reply's raw text, so case and order count. Whatever is not listed, a triple Gift
// included, gets the small burst.
EffectSize EffectSizeOf(std::string_view spin) {
    if (spin == "TAL_SE_NA")
        return EffectSize::Firework;
    if (spin == "Bag_Bag_Bag")
        return EffectSize::Large;
    if (spin == kTripleShoot || spin == "Power_Power_Power" || spin == "Cone_Cone_Cone")
        return EffectSize::Medium;
    return EffectSize::Small;
}

/// A minigame without its shot or its receivers could never end.
bool IsPlayable(const SpinResponse& response, const CardValues& cards) {
    // Only the two minigame triples need extra data; any other result is playable as it is.
    if (IsTripleOf(CardValue::Shoot, cards))
        return response.has_shot();
    return !IsTripleOf(CardValue::Gift, cards) || !response.gift().players().empty();
}

} // namespace

void SpinManager::Created() {
    _inningTab = Engine::FindOfType<InningInfoTab>();
    _effects = Engine::FindOfType<RewardEffects>();
    _freeSpinRibbon = Find("LiveSpinFreeRibbon");

    StateManager::OnSpinResponseReceived.Subscribe(this, &SpinManager::ReceiveSpinResponse);
    // Replies from this second source take the same path as those from the network.
    Onboarding::Ftue::OnSpinResponseReceived.Subscribe(this, &SpinManager::ReceiveSpinResponse);
    StateManager::ReAllowSpin.Subscribe(this, &SpinManager::ReAllowSpinning);
    BetControls::OnAttack.Subscribe(this, &SpinManager::SendSpinRequest);
    BetControls::AutoAttackChange.Subscribe(this, &SpinManager::AutoAttackChange);
    // The bet is 0 until this event is first raised.
    BetControls::BetSizeChange.Subscribe(this, [this](int newBetSize) { _currentEnergyBet = newBetSize; });
    CardAnimator::OnAnimationComplete.Subscribe(this, &SpinManager::ApplyOutcome);
    InningInfoTab::OnSpinResumeEvent.Subscribe(this, &SpinManager::ApplyOutcome);
}

void SpinManager::FirstFrame() {
    // Needs the label that RewardEffects looks up in its own Created, hence not done in ours. Zero
    // empties the text.
    _effects->SetResultText(0);
    RenderRibbon();
    LocalizationManager::_onLanguageChange.Subscribe(this, &SpinManager::RenderRibbon);
}

void SpinManager::RenderRibbon() {
    const auto& freeLiveSpin = StateManager::Instance().GetGameSettings().events().values().freelivespin();
    Find<Engine::Label>("LiveSpinFreeRibbon/Title")
        ->SetText(Term("game.homeScreen.inningSubScreen.liveFreeSpinRibbon", freeLiveSpin.freespinvalue()));
}

void SpinManager::SendSpinRequest() {
    // Drops a request while a spin is under way, so a second tap cannot start another spin.
    if (!_canShoot)
        return;
    StateManager& state = StateManager::Instance();
    state.SendSpinRequest(_currentEnergyBet);
    // A refusal can come from within the call above. Its reopening of the gate is queued and
    // therefore runs after this line; done directly, it would be overwritten here and spinning
    // would stay blocked.
    _canShoot = false;
    // Kept to tell later whether a profile refresh arrived during the reveal.
    _profileBeforeSpin = state.CachedUserProfile();
    // Without a floor the previous snapshot stays.
    if (const auto floor = _inningTab->getRendererFloor())
        _floorBeforeSpin = *floor;
    hideResult(true);
}

void SpinManager::AutoAttackChange(bool newAutoAttack, bool sendRequest) {
    // Switching off does not cancel the running spin; it only keeps ApplyOutcome from sending
    // another.
    _autoAttack = newAutoAttack;
    if (sendRequest)
        SendSpinRequest();
}

void SpinManager::ReAllowSpinning() {
    // Queued, because a refusal arrives in the middle of SendSpinRequest.
    Network::MainThreadQueue::AddJob(Engine::Bind(this, [this] {
        Engine::Log::Info("Re-allowing spin");
        _canShoot = true;
        Engine::SetActive(_freeSpinRibbon, StateManager::Instance().SpinningIsFree());
    }));
}

void SpinManager::hideResult(bool isTrue) {
    // A fade still running would go on dimming a result that is shown at once.
    _fade.Stop();
    if (isTrue)
        _fade = StartRoutine(FadeResult());
    else
        _effects->SetResultAlpha(1);
}

Engine::Routine SpinManager::FadeResult() {
    constexpr int kSteps = 25;
    constexpr double kStepSeconds = 0.02;
    for (int step = 0; step < kSteps; ++step) {
        // A quarter cosine over 25 × 0.02 = 0.5 s, slow at first and then faster: 1 at step 0,
        // about 0.73 at step 12 and 0.06 at step 24. The product is formed before the division,
        // which keeps the arithmetic in floating point.
        _effects->SetResultAlpha(std::cos(std::numbers::pi / 2 * step / kSteps));
        co_await Engine::Seconds(kStepSeconds);
    }
    _effects->SetResultAlpha(0);
}

void SpinManager::ReceiveSpinResponse(const SpinResponse& response) {
    // The reply is copied into the job, which runs after the caller's reference may be gone.
    Network::MainThreadQueue::AddJob(Engine::Bind(this, [this, response] { HandleResponse(response); }));
}

void SpinManager::HandleResponse(const SpinResponse& response) {
    Engine::Log::Info("{0}", Proto::ToJson(response));
    if (response.spin() != kTripleShoot)
        NonBlockingSpinResult.Raise();

    const QString spin = QString::fromStdString(response.spin());
    const auto cards = ParseSpinText(spin);
    // Rejected before any _last field changes and before the cards hear of it, so no reveal starts
    // and no outcome is applied.
    if (!cards || !IsPlayable(response, *cards)) {
        Engine::Log::Error("The spin reply \"{0}\" cannot be played", spin);
        ReAllowSpinning();
        return;
    }
    // CardAnimator only queues its reveal here, so the rest of this method can still prepare what
    // the reveal's end and the minigames need.
    CardResultsParsed.Raise(*cards);

    StateManager& state = StateManager::Instance();
    // An absent reward must stay distinct from an empty one: only without a reward does
    // ApplyOutcome show the experience.
    _lastReward = response.has_reward() ? std::optional(response.reward()) : std::nullopt;
    state.DebugSaveSpin(spin);
    Classify(response, *cards);
    _lastXp = response.experience();
    _lastProfile = response.has_profile() ? std::optional(response.profile()) : std::nullopt;
    for (const auto& reward : response.rewards().rewards())
        state.GetRewardsManager()->DisplayReward(reward);
}

void SpinManager::Classify(const SpinResponse& response, const CardValues& cards) {
    _lastEffectSize = EffectSizeOf(response.spin());
    if (IsTripleOf(CardValue::Shoot, cards)) {
        _lastOutcome = SpinOutcome::Shot;
        _lastShot = response.shot();
        // The minigame gets its data now; CardAnimator starts it about a second into the reveal.
        Engine::FindOfType<Shootminigame>()->SetSpinShot(response.shot());
    } else if (IsTripleOf(CardValue::Gift, cards)) {
        _lastOutcome = SpinOutcome::Gift;
        _effects->SetResult(_effects->GiftSprite, 1);
        Engine::FindOfType<GiftMinigame>()->SetSpinResponse(response);
    } else {
        _lastOutcome = SpinOutcome::Animation;
    }
}

void SpinManager::ApplyOutcome() {
    // A minigame's end calls twice: when it closes, and again when the cards are face down.
    if (const SpinOutcome outcome = std::exchange(_lastOutcome, SpinOutcome::Animation);
        outcome != SpinOutcome::Animation) {
        // The first call after a minigame only marks the outcome as consumed; the second finds
        // Animation and applies it. The flag records that a shot was played, so that experience
        // does not replace the shot's result line.
        _lastAnimShoot |= outcome == SpinOutcome::Shot;
        return;
    }

    // Uses the stored experience and reward, so it has to run before they are cleared below.
    ApplyToProfile();
    if (_lastShot && _lastShot->score())
        ShowReward(RewardKind::Power, _lastShot->power());
    if (_lastReward) {
        // Each part launches its own flight, but they share one result line and the last one
        // stays: energy 5 with gloves 2 sends two flights and leaves the gloves' 2 on the line.
        if (_lastReward->energy() > 0)
            ShowReward(RewardKind::Energy, _lastReward->energy());
        if (_lastReward->gloves() > 0)
            ShowReward(RewardKind::Glove, _lastReward->gloves());
        if (_lastReward->power() > 0) {
            ShowOwnPower(_lastReward->power());
            ShowReward(RewardKind::Power, _lastReward->power());
        }
    } else if (!std::exchange(_lastAnimShoot, false)) {
        _effects->SetResult(_effects->xp, _lastXp);
    }
    // Also stops the fade that the request started.
    hideResult(false);
    PlayEffect(_lastEffectSize);

    // Must precede the auto-spin request below, which the gate would otherwise drop.
    _canShoot = true;
    // Cleared so that a further call cannot add the same experience or energy again.
    _lastShot.reset();
    _lastReward.reset();
    _lastXp = 0;
    if (_autoAttack)
        SendSpinRequest();
}

void SpinManager::ApplyToProfile() {
    StateManager& state = StateManager::Instance();
    if (!ProfileAlreadyCountsSpin()) {
        state.ModifyLocalXp(_lastXp);
        if (_lastReward && _lastReward->energy() > 0)
            state.ModifyLocalEnergy(_lastReward->energy());
    }
    // Level and gloves are taken from the reply's own profile rather than added up, so they are
    // passed on whether or not a refresh has come in.
    if (_lastProfile) {
        state.ModifyLocalLevel(_lastProfile->level());
        state.ModifyLocalGloves(_lastProfile->gloves());
    }
}

/// A refresh that lands during the reveal brings the spin's gains with it; adding them would count them twice.
bool SpinManager::ProfileAlreadyCountsSpin() const {
    const auto profile = StateManager::Instance().CachedUserProfile();
    // The same profile as before the spin means that no refresh came in, so the gains still have
    // to be added. The same answer is given when there is nothing to compare.
    if (!_lastProfile || !_profileBeforeSpin || !profile || profile == _profileBeforeSpin)
        return false;
    // If the reply's profile has 1200 experience, a refreshed profile with 1200 already includes
    // the spin, while one with 1150 does not. Text that cannot be parsed counts as 0.
    return Numbers::ParseBig(profile->currentexp()).value_or(0) >= _lastProfile->experience();
}

void SpinManager::ShowReward(RewardKind kind, int amount) {
    // Set before AnimateIcon, whose routine reads the flags to choose the flight. They keep their
    // values until the next reward.
    isEnergy = kind == RewardKind::Energy;
    isGlove = kind == RewardKind::Glove;
    isPower = kind == RewardKind::Power;
    _effects->SetResult(isEnergy ? _effects->energy : isGlove ? _effects->glove : _effects->power, amount);
    _effects->AnimateIcon(isPower ? RewardEffects::Target::ProgressBar : RewardEffects::Target::TopBar, amount);
}

void SpinManager::ShowOwnPower(int wonPower) {
    if (SceneExtensions::IsEntryScene())
        return;
    const bool home = _inningTab->myTeamIsHome;
    // Adds to the power from before the spin, so a floor update during the reveal does not get the
    // win added on top: 1200 before and 300 won shows 1500 either way.
    const qint64 before = home ? _floorBeforeSpin.homepower() : _floorBeforeSpin.awaypower();
    (home ? _inningTab->Power : _inningTab->PowerEnemy)->SetText(Util::ShortenBigNumber(before + wonPower));
}

void SpinManager::PlayEffect(EffectSize size) {
    constexpr int kSmallCoins = 7;
    constexpr int kMediumCoins = 14;
    constexpr int kLargeCoins = 21;
    constexpr int kShellsPerColour = 2;
    const auto play = [](Engine::ParticleEmitter* emitter, int count, App::SpinSfx sound) {
        emitter->Emit(count);
        PlaySpinSound(sound);
    };
    switch (size) {
    case EffectSize::Small:
        play(CoinEmiter, kSmallCoins, App::SpinSfx::XpLow);
        break;
    case EffectSize::Medium:
        play(CoinEmiter, kMediumCoins, App::SpinSfx::XpMid);
        break;
    case EffectSize::Large:
        play(CoinEmiter, kLargeCoins, App::SpinSfx::XpHigh);
        break;
    case EffectSize::Firework:
        // Two shells from each of three emitters make six, each colour with its own sound.
        play(_fireworksEmittorRed, kShellsPerColour, App::SpinSfx::Firework01);
        play(_fireworksEmittorBlue, kShellsPerColour, App::SpinSfx::Firework02);
        play(_fireworksEmittorYellow, kShellsPerColour, App::SpinSfx::Firework03);
        break;
    }
}

} // namespace UI::Match
