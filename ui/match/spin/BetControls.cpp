/*
 * Keeps the current bet and the list of bets on offer, and turns taps into BetSizeChange and
 * OnAttack events. The attack and gift buttons and the first bet wait for the game to be ready,
 * because the range is worked out from the profile and settings. Auto attack is switched by
 * raising AutoAttackChange; FollowAutoAttack listens to it and brings the flag, the device's sleep
 * setting and the labels into line, so no method here should set _autoAttackOn by itself.
 */
#include "ui/match/spin/BetControls.h"

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "network/StoredKeys.h"
#include "platform/device/DeviceService.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/format/SpritesInText.h"
#include "ui/localization/format/TextFormat.h"
#include "ui/match/emoji/EmojiPicker.h"
#include "ui/match/spin/bets/BetTable.h"
#include "ui/match/spin/bets/PlayButtonAnimator.h"
#include "ui/shell/widgets/LongPressEventTrigger.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI::Match {
namespace {

using Network::StateManager;

int FreeSpinValue() {
    return StateManager::Instance().GetGameSettings().events().values().freelivespin().freespinvalue();
}

} // namespace

void BetControls::Created() {
    _betText = Find<Engine::Label>("RightButton/BetText");
    _betFree = Find("RightButton/FreeSpin");
    _betButtonAnimator = Find<PlayButtonAnimator>("RightButton");
    _attackButton = Find<Engine::Button>("AttackButton");
    _attackButtonAnimator = Find<PlayButtonAnimator>("AttackButton");

    SubScreen::OnSubScreenShow.Subscribe(this, &BetControls::OnSubScreenShow);
    AutoAttackChange.Subscribe(this, [this](bool on, bool) { FollowAutoAttack(on); });
    // The bet changes first, because the animator's free flag is worked out from the current bet.
    _betButtonAnimator->OnPointerUpStyleChanger.Subscribe(this, [this] {
        PlayMenuSound();
        HigherBet();
        SetAnimatorBetButton();
    });
    StateManager::Instance().OnGameReady(this, [this] { SafeStart(); });
}

void BetControls::Destroyed() {
    // The sleep setting belongs to the device and outlives this object, so without this the screen
    // would stay awake after the controls are gone.
    if (_autoAttackOn)
        Platform::Device().SetSleepTimeout(Platform::SleepTimeout::SystemSetting);
}

void BetControls::SafeStart() {
    Find<Engine::Button>("GiftButton")->OnClick.Subscribe(this, &BetControls::GiftsClicked);
    _attackButton->OnClick.Subscribe(this, &BetControls::Attack);
    for (const char* card : {"Cards/Card1", "Cards/Card2", "Cards/Card3"})
        Engine::Find<Engine::Button>(Engine::NamedParent(Item()), card)->OnClick.Subscribe(this, &BetControls::Attack);
    Engine::Find<LongPressEventTrigger>(_attackButton)->onLongPress.Subscribe(this, &BetControls::AutoAttackOn);

    // Must run before StartBet, which indexes the list that this fills and never leaves empty.
    RecalculateBetRange();
    SetCurrentBetSize(StartBet());
}

void BetControls::OnSubScreenShow(SubScreen* subScreen) {
    if (subScreen->Name() != "InningSubScreen") {
        AutoAttackOff();
        return;
    }
    const StateManager& state = StateManager::Instance();
    // Coming back to the match seen last keeps the bet the player chose.
    if (_lastMatchId == state.CurrentViewedMatch)
        return;
    // Even an unchanged bet goes through the setter, which refreshes the free label and raises
    // BetSizeChange for the new match.
    SetCurrentBetSize(state.SpinningIsFree() ? BetTable::Nearest(FreeSpinValue()) : _currentBetSize);
    SetAnimatorBetButton();
    _betButtonAnimator->SetDefaultSprite();
    _lastMatchId = state.CurrentViewedMatch;
}

int BetControls::StartBet() const {
    constexpr std::size_t kPositionAfterOnboarding = 2;
    const bool onboarded = Platform::Prefs().GetString(Network::StoredKeys::kStep3Spin) == "true";
    // Given bets of 1, 2, 5 and 10, an onboarded player starts at 5 and a new one at 1; with only
    // 1 and 2 on offer the index is capped and the onboarded player starts at 2.
    return _allowedBetSizes[onboarded ? std::min(kPositionAfterOnboarding, _allowedBetSizes.size() - 1) : 0];
}

bool BetControls::CurrentlySpinningForFree() const {
    // A free spin worth 10 covers bets of 5 and 10, but a bet of 20 is not free.
    return StateManager::Instance().SpinningIsFree() && FreeSpinValue() >= _currentBetSize;
}

void BetControls::SetCurrentBetSize(int bet) {
    // Set before the two calls below, since the label and the free check read the field.
    _currentBetSize = bet;
    UpdateBetSize();
    BetSizeChange.Raise(bet);
}

void BetControls::UpdateBetSize() {
    const bool isFree = CurrentlySpinningForFree();
    _betText->SetText(Format("x {0}{1}", _currentBetSize, SpritesInText::Get(TxtSprite::Energy)));
    Engine::SetActive(_betText, !isFree);
    Engine::SetActive(_betFree, isFree);
}

void BetControls::RecalculateBetRange() {
    StateManager& state = StateManager::Instance();
    _allowedBetSizes = BetTable::Allowed(state.GetUserProfile()->energy(),
                                         state.SpinningIsFree() ? std::optional(FreeSpinValue()) : std::nullopt);
    // Else a bet that the energy no longer covers could not be left.
    if (_allowedBetSizes.empty())
        _allowedBetSizes = {BetTable::Nearest(state.SpinningIsFree() ? FreeSpinValue() : 0)};
}

void BetControls::HigherBet() {
    RecalculateBetRange();
    // The only bet on offer is already chosen, so no change is announced.
    if (_allowedBetSizes == std::vector{_currentBetSize})
        return;
    const auto last = std::prev(_allowedBetSizes.end());
    // The search stops short of the last element, so it yields that position both for the last bet
    // and for one no longer in the list; both wrap to the lowest. With 1, 2 and 5, a bet of 2 goes
    // to 5, while 5 or 20 goes to 1.
    const auto current = std::find(_allowedBetSizes.begin(), last, _currentBetSize);
    SetCurrentBetSize(current == last ? _allowedBetSizes.front() : *std::next(current));
}

void BetControls::SetAnimatorBetButton() {
    _betButtonAnimator->MainAnimator()->SetBool("free", CurrentlySpinningForFree());
}

void BetControls::Attack() {
    // The cards call this too, so their taps count only while the attack button is active.
    if (!Engine::IsActive(_attackButton))
        return;
    // The first attack after a long press uses up the flag and leaves auto attack on; the next one
    // turns it off.
    if (!std::exchange(_justSwitched, false))
        AutoAttackOff();
    OnAttack.Raise();
}

void BetControls::AutoAttackOn() {
    AutoAttackChange.Raise(true, false);
    // Set after the raise, because FollowAutoAttack clears the flag while handling it.
    _justSwitched = true;
}

void BetControls::AutoAttackOff() {
    if (_autoAttackOn)
        AutoAttackChange.Raise(false, false);
}

void BetControls::RemoteAutoAttackOn() {
    AutoAttackChange.Raise(true, false);
    // Raised directly, since going through Attack would find _justSwitched cleared and switch auto
    // attack straight off again.
    OnAttack.Raise();
}

void BetControls::FollowAutoAttack(bool on) {
    _autoAttackOn = on;
    _justSwitched = false;
    Platform::Device().SetSleepTimeout(on ? Platform::SleepTimeout::NeverSleep : Platform::SleepTimeout::SystemSetting);
    _attackButtonAnimator->SetWithoutSpring(on);
    Find<LocalizedText>("AttackButton/AutoAttackLabel")
        ->SetKey(on ? "game.homeScreen.inningSubScreen.attackButton.pressToStop"
                    : "game.homeScreen.inningSubScreen.attackButton.holdForAuto");
    Find<LocalizedText>("AttackButton/Label")
        ->SetKey(on ? "game.homeScreen.inningSubScreen.attackButton.playing" : "misc.play");
}

void BetControls::GiftsClicked() {
    PlayMenuSound();
    OnShowGifts.Raise(_giftSubScreen);
    if (auto* emojis = Engine::TryFindOfType<EmojiPicker>())
        emojis->CleanEmojis();
}

} // namespace UI::Match
