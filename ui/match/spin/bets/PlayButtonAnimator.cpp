/*
 * Turns pointer events and direct calls into press and release animations on the button and its
 * glows. `_isDown` keeps a state from being played twice, and `_withoutSpring` holds back the
 * release.
 */
#include "ui/match/spin/bets/PlayButtonAnimator.h"

#include "engine/motion/Animator.h"
#include "engine/widgets/PointerArea.h"

namespace UI::Match {

void PlayButtonAnimator::Created() {
    constexpr double kMainSpeed = 3;
    constexpr double kGlowSpeed = 5;
    MainAnimator()->SetSpeed(kMainSpeed);
    _glowAnimator = Engine::FindAllInChildren<Engine::Animator>(Item());
    // Taken out of the glows, so that it keeps its own speed and is not sent the glow's states.
    _glowAnimator.removeOne(MainAnimator());
    for (Engine::Animator* glow : std::as_const(_glowAnimator))
        glow->SetSpeed(kGlowSpeed);

    auto* button = Find<Engine::PointerArea>();
    button->OnPointerDown.Subscribe(this, &PlayButtonAnimator::PressButton);
    // A cancelled press springs back without raising the event.
    button->OnPointerUp.Subscribe(this, [this](const Engine::PointerEvent& release) {
        if (!release.cancelled)
            OnPointerUpStyleChanger.Raise();
        UnpressButton();
    });
}

Engine::Animator* PlayButtonAnimator::MainAnimator() const {
    return Find<Engine::Animator>();
}

void PlayButtonAnimator::PressButton() {
    if (!std::exchange(_isDown, true))
        Play("MainPlayButton", "ButtonGlow");
}

void PlayButtonAnimator::UnpressButton() {
    // The spring is tested first: `_isDown` then stays true while the button is held, and
    // SetWithoutSpring(false) can still play the release.
    if (!_withoutSpring && std::exchange(_isDown, false))
        Play("Reversed", "Reversed");
}

void PlayButtonAnimator::SetDefaultSprite() {
    // Marked as down so that the release plays even on a button that is already up.
    _isDown = true;
    UnpressButton();
}

void PlayButtonAnimator::SetWithoutSpring(bool withoutSpring) {
    _withoutSpring = withoutSpring;
    withoutSpring ? PressButton() : UnpressButton();
}

void PlayButtonAnimator::Play(const QString& mainState, const QString& glowState) const {
    MainAnimator()->Play(mainState);
    for (Engine::Animator* glow : _glowAnimator)
        glow->Play(glowState);
}

} // namespace UI::Match
