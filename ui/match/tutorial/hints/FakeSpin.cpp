/*
 * Shows the tap on the real attack button and, on release, raises the event on which Ftue plays
 * the current step.
 */
#include "ui/match/tutorial/hints/FakeSpin.h"

#include "ui/match/spin/BetControls.h"
#include "ui/match/spin/bets/PlayButtonAnimator.h"

namespace UI::Onboarding {
namespace {

Match::PlayButtonAnimator* AttackButton() {
    return Engine::FindOfType<Match::BetControls>()->Find<Match::PlayButtonAnimator>("AttackButton");
}

} // namespace

void FakeSpin::Pressed() {
    AttackButton()->PressButton();
}

void FakeSpin::Released() {
    OnFakeSpinTriggered.Raise();
    AttackButton()->UnpressButton();
}

} // namespace UI::Onboarding
