#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace UI::Meta {

/// Read as flags.
enum class ShopEffectType { None = 0, Energy = 1, Gem = 2, Both = 3 };

/// The flags of the goods that a reward contains.
inline ShopEffectType EffectTypeFor(int energy, int gems) {
    if (energy > 0)
        return gems > 0 ? ShopEffectType::Both : ShopEffectType::Energy;
    return gems > 0 ? ShopEffectType::Gem : ShopEffectType::None;
}

/// The particle bursts that go with purchases and rewards.
class ShopEffect : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// A `ShopEffectType`.
    Q_PROPERTY(int effectType MEMBER _effectType)
    Q_PROPERTY(Engine::ParticleEmitter* energyParticle MEMBER energyParticle)
    Q_PROPERTY(Engine::ParticleEmitter* gemParticle MEMBER gemParticle)
    Q_PROPERTY(Engine::ParticleEmitter* energyParticleLevel MEMBER energyParticleLevel)
    Q_PROPERTY(Engine::ParticleEmitter* gemParticleLevel MEMBER gemParticleLevel)
    Q_PROPERTY(Engine::ParticleEmitter* energyShop MEMBER energyShop)
    Q_PROPERTY(Engine::ParticleEmitter* gemShop MEMBER gemShop)

public:
    /// Raised halfway through a gem pack's burst.
    static inline Engine::Event<> OnMidGemPackAnim;
    /// Raised halfway through a starter bundle's burst.
    static inline Engine::Event<> OnMidStarterPackAnim;

    Engine::ParticleEmitter* energyParticle = nullptr;
    Engine::ParticleEmitter* gemParticle = nullptr;
    Engine::ParticleEmitter* energyParticleLevel = nullptr;
    Engine::ParticleEmitter* gemParticleLevel = nullptr;
    Engine::ParticleEmitter* energyShop = nullptr;
    Engine::ParticleEmitter* gemShop = nullptr;

    ShopEffectType EffectType() const { return static_cast<ShopEffectType>(_effectType); }

    void AnimateIcon(ShopEffectType type);
    void AnimateLevelUp();
    void AnimateShopEnergy();
    void AnimateShopGem();
    void AnimateShopStarterBundle();
    void AnimateDailyOffer(ShopEffectType type);

    /// Plays on the other effect's emitters from now on. Such a burst runs to its end even if this object goes first.
    void CopyParticleImageFrom(ShopEffect& other);

private:
    using Emitters = QList<Engine::ParticleEmitter*>;

    /// False when an emitter is missing or the object is inactive.
    [[nodiscard]] bool StartBurst(const Emitters& emitters, double seconds, std::function<void()> midway = {});
    static Engine::Routine Burst(Emitters emitters, double seconds, std::function<void()> midway);

    int _effectType = 0;
    QPointer<ShopEffect> _emitterOwner = this;
};

} // namespace UI::Meta
