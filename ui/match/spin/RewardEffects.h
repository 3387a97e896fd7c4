#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <gmpxx.h>

namespace Engine {
class Label;
class Picture;
} // namespace Engine

namespace UI::Match {

/// The floor screen's feedback for rewards: the result line, the flights to the top bar and the progress bar with
/// their bursts, and the delayed feedback for gifts that were claimed in the inbox.
class RewardEffects : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl power MEMBER power)
    Q_PROPERTY(QUrl energy MEMBER energy)
    Q_PROPERTY(QUrl xp MEMBER xp)
    Q_PROPERTY(QUrl glove MEMBER glove)
    Q_PROPERTY(QUrl giftSprite MEMBER GiftSprite)
    Q_PROPERTY(QQuickItem* leftPrTransformPos MEMBER _leftPrTransformPos)
    Q_PROPERTY(QQuickItem* rightPrTransformPos MEMBER _rightPrTransformPos)
    Q_PROPERTY(QQmlComponent* startParticlePower MEMBER _startParticlePower)
    Q_PROPERTY(QQmlComponent* endParticlePowerBlue MEMBER _endParticlePowerBlue)
    Q_PROPERTY(QQmlComponent* endParticlePowerRed MEMBER _endParticlePowerRed)
    Q_PROPERTY(QQmlComponent* endParticleGlove MEMBER _endParticleGlove)
    Q_PROPERTY(QQmlComponent* endParticleEnergy MEMBER _endParticleEnergy)
    Q_PROPERTY(QQmlComponent* endParticleGem MEMBER _endParticleGem)

public:
    /// Which of the top bar's counters a flight goes to follows from the kind of the reward.
    enum class Target { TopBar, ProgressBar };

    /// The result line's icons.
    QUrl power;
    QUrl energy;
    QUrl xp;
    QUrl glove;
    QUrl GiftSprite;

    void SetResultAlpha(double alpha);
    /// Shows nothing for an amount of zero or less.
    void SetResultText(const mpz_class& unit);
    void SetResult(const QUrl& icon, const mpz_class& unit);

    /// One flight for any amount above zero.
    void AnimateIcon(Target target, int amount);

    /// Plays the feedback for the gifts claimed since the last call, and then refreshes the profile.
    void ReleaseGiftClaimAnimations();

    /// The bursts with which the flights arrive.
    Q_INVOKABLE void EndParticlesEnergy() const;
    Q_INVOKABLE void EndParticlesGlove() const;
    Q_INVOKABLE void EndParticlesGem() const;
    Q_INVOKABLE void EndParticlesRED() const;
    Q_INVOKABLE void EndParticlesBLUE() const;
    Q_INVOKABLE void EndParticlesREDLeft() const;
    Q_INVOKABLE void EndParticlesBLUERight() const;

private:
    /// What a claimed gift adds to the spin manager's flags.
    enum class Gift { None, Energy, Power };

    void Created() override;

    void GiftToAnimate(Proto::Gift::GiftType type);
    void AnimateGift(Proto::Gift::GiftType type);
    Engine::Routine InstantiateAndAnimate(Target target, Gift gift);
    void Launch(Engine::ParticleEmitter* flight, QQuickItem* destination) const;

    std::vector<Proto::Gift::GiftType> _claimedGiftsToAnimate;

    Engine::Label* _resultTab = nullptr;
    Engine::Picture* _resultIcon = nullptr;
    Engine::ParticleEmitter* _energyParticle = nullptr;
    Engine::ParticleEmitter* _gloveParticle = nullptr;
    Engine::ParticleEmitter* _powerLeftParticle = nullptr;
    Engine::ParticleEmitter* _powerRightParticle = nullptr;
    Engine::ParticleEmitter* _powerLeftParticleLeftpos = nullptr;
    Engine::ParticleEmitter* _powerRightParticleRightPos = nullptr;
    QQuickItem* _leftPrTransformPos = nullptr;
    QQuickItem* _rightPrTransformPos = nullptr;
    QQmlComponent* _startParticlePower = nullptr;
    QQmlComponent* _endParticlePowerBlue = nullptr;
    QQmlComponent* _endParticlePowerRed = nullptr;
    QQmlComponent* _endParticleGlove = nullptr;
    QQmlComponent* _endParticleEnergy = nullptr;
    QQmlComponent* _endParticleGem = nullptr;
};

} // namespace UI::Match
