#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"
#include "network/StateManager.h"
#include "ui/match/spin/cards/CardValue.h"

namespace UI::Match {

class InningInfoTab;
class RewardEffects;

/// What follows the card reveal.
enum class SpinOutcome { Shot, Gift, Animation };

/// The burst that is played when an outcome is applied.
enum class EffectSize { Small, Medium, Large, Firework };

/// The client's side of one spin: sends the request, hands the reply to the cards and the minigames, and applies its
/// results once they have been shown. While auto-spin is on, every applied outcome sends the next spin.
class SpinManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ParticleEmitter* coinEmiter MEMBER CoinEmiter)
    Q_PROPERTY(Engine::ParticleEmitter* fireworksEmittorRed MEMBER _fireworksEmittorRed)
    Q_PROPERTY(Engine::ParticleEmitter* fireworksEmittorBlue MEMBER _fireworksEmittorBlue)
    Q_PROPERTY(Engine::ParticleEmitter* fireworksEmittorYellow MEMBER _fireworksEmittorYellow)

public:
    static inline Engine::Event<const CardValues&> CardResultsParsed;
    /// For every reply but a triple Shoot, before its symbols are parsed.
    static inline Engine::Event<> NonBlockingSpinResult;

    /// The kind of reward that was shown last; at most one is true.
    bool isEnergy = false;
    bool isPower = false;
    bool isGlove = false;
    Engine::ParticleEmitter* CoinEmiter = nullptr;

    /// Plays a reply, from the next run of the main-thread queue on. One that cannot be played is logged, and
    /// spinning is allowed again.
    void ReceiveSpinResponse(const Proto::Match::SpinResponse& response);

    /// Fades the result line out, or shows it at once.
    void hideResult(bool isTrue);

private:
    enum class RewardKind { Energy, Glove, Power };

    void Created() override;
    void FirstFrame() override;

    void RenderRibbon();

    void SendSpinRequest();
    void AutoAttackChange(bool newAutoAttack, bool sendRequest);
    void ReAllowSpinning();
    Engine::Routine FadeResult();

    void HandleResponse(const Proto::Match::SpinResponse& response);
    void Classify(const Proto::Match::SpinResponse& response, const CardValues& cards);

    void ApplyOutcome();
    void ApplyToProfile();
    bool ProfileAlreadyCountsSpin() const;
    void ShowReward(RewardKind kind, int amount);
    void ShowOwnPower(int wonPower);
    void PlayEffect(EffectSize size);

    bool _canShoot = true;
    int _currentEnergyBet = 0;
    bool _autoAttack = false;
    bool _lastAnimShoot = false;
    SpinOutcome _lastOutcome = SpinOutcome::Shot;
    EffectSize _lastEffectSize = EffectSize::Small;
    std::optional<Proto::Match::SpinShot> _lastShot;
    std::optional<Proto::Match::SpinReward> _lastReward;
    std::optional<Proto::Profile::ProfileMetadata> _lastProfile;
    mpz_class _lastXp;
    Proto::Match::SubscriptionFloorState _floorBeforeSpin;
    Network::ProfilePtr _profileBeforeSpin;
    Engine::RoutineHandle _fade;

    InningInfoTab* _inningTab = nullptr;
    RewardEffects* _effects = nullptr;
    QQuickItem* _freeSpinRibbon = nullptr;
    Engine::ParticleEmitter* _fireworksEmittorRed = nullptr;
    Engine::ParticleEmitter* _fireworksEmittorBlue = nullptr;
    Engine::ParticleEmitter* _fireworksEmittorYellow = nullptr;
};

} // namespace UI::Match
