#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace UI::Match {

/// The press animation of the attack button and the bet button. It drives the `Animator` on its own button, and
/// every one below it as a glow.
class PlayButtonAnimator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The pointer has been released on the button.
    Engine::Event<> OnPointerUpStyleChanger;

    void PressButton();
    void UnpressButton();
    /// Returns to the released look, unless the button is without spring.
    void SetDefaultSprite();

    /// Without its spring the button stays pressed.
    bool WithoutSpring() const { return _withoutSpring; }
    void SetWithoutSpring(bool withoutSpring);

    Engine::Animator* MainAnimator() const;

private:
    void Created() override;

    void Play(const QString& mainState, const QString& glowState) const;

    QList<Engine::Animator*> _glowAnimator;
    bool _isDown = false;
    bool _withoutSpring = false;
};

} // namespace UI::Match
