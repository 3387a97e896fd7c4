#include "ui/meta/shop/effects/ShopEffect.h"

#include "engine/time/Random.h"

namespace UI::Meta {

namespace {

constexpr double kRewardSeconds = 4;
constexpr double kShopSeconds = 3;
constexpr double kLongestExtraSeconds = 0.1;

bool Has(ShopEffectType type, ShopEffectType flag) {
    return (static_cast<int>(type) & static_cast<int>(flag)) != 0;
}

} // namespace

void ShopEffect::AnimateIcon(ShopEffectType type) {
    QList<Engine::ParticleEmitter*> emitters;
    if (Has(type, ShopEffectType::Energy))
        emitters.append(energyParticle);
    if (Has(type, ShopEffectType::Gem))
        emitters.append(gemParticle);
    StartRoutine(Burst(emitters, kRewardSeconds));
}

void ShopEffect::AnimateLevelUp() {
    StartRoutine(Burst({energyParticleLevel, gemParticleLevel}, kRewardSeconds));
}

void ShopEffect::AnimateShopEnergy() {
    StartRoutine(Burst({energyShop}, kShopSeconds));
}

void ShopEffect::AnimateShopGem() {
    StartRoutine(Burst({gemShop}, kShopSeconds, OnMidGemPackAnim));
}

Engine::Routine ShopEffect::Burst(QList<Engine::ParticleEmitter*> emitters, double seconds, Engine::Event<> midway) {
    const double half = Engine::Random::Range(seconds, seconds + kLongestExtraSeconds) / 2;
    for (Engine::ParticleEmitter* emitter : emitters) {
        Engine::SetActive(emitter, true);
        emitter->Play();
    }
    co_await Engine::Seconds(half);
    midway.Raise();
    co_await Engine::Seconds(half);
    for (Engine::ParticleEmitter* emitter : emitters) {
        emitter->Stop();
        Engine::SetActive(emitter, false);
    }
}

} // namespace UI::Meta
