/*
 * Plays one spin's reveal on the three cards, on a fixed timeline of tweens, delayed calls and
 * routines. A parsed result arrives through SpinManager's event and is queued; Reveal then turns
 * the cards, the third one later when the first two promise a match. Plain results and ordinary
 * triples go on to finishAnimation, which turns the cards face down and raises the event on which
 * SpinManager applies the outcome. Triple Shoot and triple Gift start a minigame instead and leave
 * the cards gathered until finishAnimation is called for them. The gathered state lives in
 * _animating3cards, which Do3Anim sets and ReturnCards clears.
 */
#include "ui/match/spin/CardAnimator.h"

#include "engine/geometry/RectTransform.h"
#include "engine/motion/Tween.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/Picture.h"
#include "network/MainThreadQueue.h"
#include "ui/match/minigames/GiftMinigame.h"
#include "ui/match/minigames/Shootminigame.h"
#include "ui/match/spin/SpinManager.h"
#include "ui/match/spin/SpinSound.h"
#include "ui/shell/effects/SetAlphaAndFlowAnim.h"
#include "ui/shell/loading/SceneExtensions.h"

namespace UI::Match {
namespace {

constexpr double xAnimAddition = 333.4;
constexpr double scaleAddition = 0.1;

constexpr double kConeHeight = 300;
constexpr double kSymbolHeight = 450;

// Seconds.
constexpr double kHalfTurn = 0.2;
constexpr double kPause = 0.1;
constexpr double kPlainHold = 1;
// Equals kGatherDelay + kGatheredHold (0.15 + 0.55), so that a triple turns face down just as its
// cards return, provided the flows of cards 0 and 1 take equally long. Change the three together.
constexpr double kTripleHold = 0.7;
constexpr double kGatherDelay = 0.15;
constexpr double kGatheredHold = 0.55;
constexpr double kReturnDelay = 0.2;
constexpr double kShootMinigameDelay = 1;
constexpr double kGiftMinigameDelay = 0.9;

/// How many pauses the third card waits, and how much faster than the others it then shrinks.
struct ThirdCard {
    double pausemult;
    double speed;
};
// The third card starts at 2.5 × 0.1 = 0.25 s and has shrunk after 0.2 / 2 = 0.1 s.
constexpr ThirdCard kBrisk{2.5, 2};
// The third card starts at 0.65 s and shrinks more slowly than the others.
constexpr ThirdCard kSuspenseful{6.5, 0.75};

} // namespace

// The positions and scales stored here are what ReturnCards restores, so they must be read while
// the cards are at rest.
void CardAnimator::Created() {
    for (std::size_t index = 0; index < kCardCount; ++index) {
        const QString name = QStringLiteral("Card%1").arg(index + 1);
        auto* rect = Find<Engine::RectTransform>(name);
        _cards[index] = {rect,
                         Find<Engine::Picture>(name + "/Face"),
                         Find<Engine::Picture>(name + "/Symbol"),
                         Find<SetAlphaAndFlowAnim>(name),
                         rect->AnchoredPosition(),
                         rect->Scale()};
    }
    _cardParticle = Find<Engine::ParticleEmitter>("Card2/CardBcgParticle");
    // Taken before any reveal has replaced the picture; the first card's picture serves all three.
    _faceDown = _cards[0].face->Source();
    SpinManager::CardResultsParsed.Subscribe(this, &CardAnimator::AnimateResult);
}

void CardAnimator::AnimateResult(const CardValues& cardValues) {
    // The values are captured by copy, because the job runs after the event's reference may have
    // gone.
    Network::MainThreadQueue::AddJob(Engine::Bind(this, [this, cardValues] { Reveal(cardValues); }));
}

void CardAnimator::Reveal(const CardValues& values) {
    const auto [first, second, third] = values;
    Engine::Log::Info("Animating results for {0}, {1}, {2}", NameOf(first), NameOf(second), NameOf(third));
    const bool suspense = first == second || (first == CardValue::Tal && second == CardValue::Se);
    const auto [pausemult, speed] = suspense ? kSuspenseful : kBrisk;

    Turn(0, first, 0, kHalfTurn);
    Turn(1, second, kPause, kHalfTurn);
    Turn(2, third, pausemult * kPause, kHalfTurn / speed);
    emit revealStarted(suspense);

    // The moment the third card's picture is swapped: 0.45 s when brisk, 0.85 s with suspense. The
    // card still needs kHalfTurn to widen.
    const double allShown = pausemult * kPause + kHalfTurn;
    if (!IsTripleOf(first, values)) {
        finishAnimation(kHalfTurn, kPause, pausemult, kPlainHold);
    } else if (first == CardValue::Shoot) {
        StartRoutine(Do3Anim(true, allShown, true));
        After(kShootMinigameDelay, [] { Engine::FindOfType<Shootminigame>()->StartShootMinigame(); });
    } else if (first == CardValue::Gift) {
        // The gather begins at 0.85 + 0.15 = 1 s, since a triple is always suspenseful. No
        // finishAnimation follows here, so the spin stays open while the minigame runs.
        StartRoutine(Do3Anim(true, allShown, false));
        After(kGiftMinigameDelay, [] { Engine::FindOfType<GiftMinigame>()->StartGiftMinigame(); });
    } else {
        StartRoutine(Do3Anim(false, allShown, false));
        finishAnimation(kHalfTurn, kPause, pausemult, FlowSeconds(0) * 2 + kTripleHold);
    }
}

void CardAnimator::Turn(std::size_t index, CardValue value, double start, double shrinkSeconds) {
    const Card& card = _cards.at(index);
    Engine::Tweens::Property(card.rect, "scaleX", 0.0, {.seconds = shrinkSeconds, .delay = start});
    Engine::Tweens::Property(card.rect, "scaleX", card.origScale.x(),
                             {.seconds = kHalfTurn, .ease = QEasingCurve::OutBack, .delay = start + kHalfTurn});
    // The picture changes when widening begins, at the card's narrowest in a normal turn. The
    // captured card is the element in _cards, not a local, so it outlives this call.
    After(start + kHalfTurn, [this, &card, value] {
        ShowValue(card, value);
        PlaySpinSound(App::SpinSfx::CardTurn);
    });
}

void CardAnimator::ShowValue(const Card& card, CardValue value) const {
    const QUrl sprite = _sprites.value(NameOf(value)).toUrl();
    // These three replace the card's whole face; other values lay a symbol over _cardBack.
    const bool wholeCard = value == CardValue::Tal || value == CardValue::Se || value == CardValue::Na;
    card.face->SetSource(wholeCard ? sprite : _cardBack);
    card.symbol->SetAlpha(wholeCard ? 0 : 1);
    if (wholeCard)
        return;
    card.symbol->SetSource(sprite);
    card.symbol->setHeight(value == CardValue::Cone ? kConeHeight : kSymbolHeight);
}

void CardAnimator::finishAnimation(double del1, double pause, double pausemult, double endP) {
    // Brings back cards that a minigame left gathered. For an ordinary triple it ends at once,
    // because the gather has not begun yet, and Do3Anim returns the cards itself.
    StartRoutine(ReturnCards(FlowSeconds(1) + kReturnDelay));
    After(pause * pausemult + del1 + endP, [this] {
        // Must come before the event: with auto-spin on, its handler sends the next spin at once.
        TurnFaceDown();
        OnAnimationComplete.Raise();
    });
}

void CardAnimator::TurnFaceDown() {
    for (const Card& card : _cards) {
        card.symbol->SetAlpha(0);
        card.face->SetSource(_faceDown);
    }
    emit cardsTurnedDown();
}

Engine::Routine CardAnimator::Do3Anim(bool onlyOneStep, double delay, bool shot) {
    co_await Engine::Seconds(delay);
    if (!shot || SceneExtensions::IsGameScene())
        _cardParticle->Play();
    co_await Engine::Seconds(kGatherDelay);
    // An earlier triple is still gathered, so this one only sends the cards home.
    if (_animating3cards) {
        co_await ReturnCards(FlowSeconds(0));
        co_return;
    }

    _animating3cards = true;
    _cards[0].flowAnimator->Xaddition = -xAnimAddition;
    _cards[1].flowAnimator->ScaleAddtion = scaleAddition;
    _cards[2].flowAnimator->Xaddition = xAnimAddition;
    for (const Card& card : _cards)
        card.flowAnimator->StartAnim();
    emit cardsGathered();
    if (onlyOneStep)
        co_return;

    co_await Engine::Seconds(FlowSeconds(0));
    Engine::Instantiate(_tripleCaption, Item());
    co_await ReturnCards(FlowSeconds(1) + kGatheredHold);
}

Engine::Routine CardAnimator::ReturnCards(double returnDelay) {
    // Checked before the wait, so two calls can both get past it; the exchange at the end lets
    // only the first emit cardsReturned.
    if (!_animating3cards)
        co_return;
    _cardParticle->Stop();
    co_await Engine::Seconds(returnDelay);
    for (const Card& card : _cards) {
        // A flow counts steps, not time: on slow frames it is still under way.
        card.flowAnimator->StopAnim();
        card.rect->SetAnchoredPosition(card.origPosition);
        card.rect->SetScale(card.origScale);
    }
    if (std::exchange(_animating3cards, false))
        emit cardsReturned();
}

double CardAnimator::FlowSeconds(std::size_t index) const {
    return _cards.at(index).flowAnimator->animTime;
}

} // namespace UI::Match
