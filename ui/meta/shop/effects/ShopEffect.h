#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace UI::Meta {

/// Read as flags.
enum class ShopEffectType { None = 0, Energy = 1, Gem = 2, Both = 3 };

/// The particle bursts that go with purchases and rewards.
class ShopEffect : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ParticleEmitter* energyParticle MEMBER energyParticle)
    Q_PROPERTY(Engine::ParticleEmitter* gemParticle MEMBER gemParticle)
    Q_PROPERTY(Engine::ParticleEmitter* energyParticleLevel MEMBER energyParticleLevel)
    Q_PROPERTY(Engine::ParticleEmitter* gemParticleLevel MEMBER gemParticleLevel)
    Q_PROPERTY(Engine::ParticleEmitter* energyShop MEMBER energyShop)
    Q_PROPERTY(Engine::ParticleEmitter* gemShop MEMBER gemShop)

public:
    /// Raised halfway through a gem pack's burst.
    static inline Engine::Event<> OnMidGemPackAnim;

    Engine::ParticleEmitter* energyParticle = nullptr;
    Engine::ParticleEmitter* gemParticle = nullptr;
    Engine::ParticleEmitter* energyParticleLevel = nullptr;
    Engine::ParticleEmitter* gemParticleLevel = nullptr;
    Engine::ParticleEmitter* energyShop = nullptr;
    Engine::ParticleEmitter* gemShop = nullptr;

    void AnimateIcon(ShopEffectType type);
    void AnimateLevelUp();
    void AnimateShopEnergy();
    void AnimateShopGem();

private:
    Engine::Routine Burst(QList<Engine::ParticleEmitter*> emitters, double seconds, Engine::Event<> midway = {});
};

} // namespace UI::Meta
