#pragma once

#include "engine/scene/Component.h"
#include "ui/match/spin/cards/CardValue.h"

namespace Engine {
class ParticleEmitter;
class Picture;
class RectTransform;
} // namespace Engine

namespace UI {
class SetAlphaAndFlowAnim;
}

namespace UI::Match {

/// Turns the three cards over one after the other, gathers a triple on the middle card, starts the minigames, and
/// turns the cards face down again.
class CardAnimator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The card under a symbol.
    Q_PROPERTY(QUrl cardBack MEMBER _cardBack)
    /// A picture for each `CardValue`, by its name: a symbol, or for the jackpot's pieces a whole card.
    Q_PROPERTY(QVariantMap sprites MEMBER _sprites)
    /// Floats up from a gathered triple and destroys itself.
    Q_PROPERTY(QQmlComponent* tripleCaption MEMBER _tripleCaption)

public:
    /// The reveal, or the minigame after it, is over and the cards are face down.
    static inline Engine::Event<> OnAnimationComplete;

    /// Returns the cards and raises `OnAnimationComplete` after `pause` × `pausemult` + `del1` + `endP` seconds.
    void finishAnimation(double del1, double pause, double pausemult, double endP);

signals:
    /// Cues for the template's flourishes. `suspense`: the first two cards promise a match.
    void revealStarted(bool suspense);
    void cardsGathered();
    void cardsReturned();
    void cardsTurnedDown();

private:
    struct Card {
        Engine::RectTransform* rect = nullptr;
        Engine::Picture* face = nullptr;
        Engine::Picture* symbol = nullptr;
        SetAlphaAndFlowAnim* flowAnimator = nullptr;
        QPointF origPosition;
        QPointF origScale;
    };

    void Created() override;

    void AnimateResult(const CardValues& cardValues);
    void Reveal(const CardValues& values);
    void Turn(std::size_t index, CardValue value, double start, double shrinkSeconds);
    void ShowValue(const Card& card, CardValue value) const;
    void TurnFaceDown();
    Engine::Routine Do3Anim(bool onlyOneStep, double delay, bool shot);
    Engine::Routine ReturnCards(double returnDelay);
    double FlowSeconds(std::size_t index) const;

    std::array<Card, kCardCount> _cards;
    Engine::ParticleEmitter* _cardParticle = nullptr;
    QUrl _cardBack;
    QUrl _faceDown;
    QVariantMap _sprites;
    QQmlComponent* _tripleCaption = nullptr;
    bool _animating3cards = false;
};

} // namespace UI::Match
