/*
 * Plays timed particle bursts for rewards and purchases. Each public animation picks its emitters
 * and hands them to one shared routine, which switches them on, waits half the time, runs an
 * optional callback, waits the other half and switches them off. The gem pack and starter bundle
 * bursts use that callback to raise the static events on which the shop adds the goods.
 */
#include "ui/meta/shop/effects/ShopEffect.h"

#include "engine/time/Random.h"

namespace UI::Meta {

namespace {

namespace Log = Engine::Log;

constexpr double kRewardSeconds = 4;
constexpr double kShopSeconds = 3;
constexpr double kLongestExtraSeconds = 0.1;

// Both is 3, so it matches Energy (3 & 1) as well as Gem (3 & 2), while None matches neither.
bool Has(ShopEffectType type, ShopEffectType flag) {
    return (static_cast<int>(type) & static_cast<int>(flag)) != 0;
}

} // namespace

void ShopEffect::AnimateIcon(ShopEffectType type) {
    Emitters emitters;
    if (Has(type, ShopEffectType::Energy))
        emitters.append(energyParticle);
    if (Has(type, ShopEffectType::Gem))
        emitters.append(gemParticle);
    if (!StartBurst(emitters, kRewardSeconds))
        Log::Info("error animating icons");
}

void ShopEffect::AnimateLevelUp() {
    if (!StartBurst({energyParticleLevel, gemParticleLevel}, kRewardSeconds))
        Log::Info("error animating level");
}

void ShopEffect::AnimateShopEnergy() {
    if (!StartBurst({energyShop}, kShopSeconds))
        Log::Info("error animating starter budle");
}

void ShopEffect::AnimateShopGem() {
    // The event is copied into the callback when the burst starts, whereas the starter bundle's
    // callback raises the shared event as it stands at the midpoint.
    if (!StartBurst({gemShop}, kShopSeconds, [handlersAtStart = OnMidGemPackAnim] { handlersAtStart.Raise(); }))
        Log::Info("error animating shop");
}

void ShopEffect::AnimateShopStarterBundle() {
    if (!StartBurst({gemShop, energyShop}, kShopSeconds, [] { OnMidStarterPackAnim.Raise(); }))
        Log::Info("error animating starter budle");
}

void ShopEffect::AnimateDailyOffer(ShopEffectType type) {
    // Each flag gets a burst of its own, so a missing emitter for one kind does not hold back the
    // other.
    for (const auto& [flag, emitter] :
         {std::pair{ShopEffectType::Energy, energyShop}, {ShopEffectType::Gem, gemShop}}) {
        if (Has(type, flag) && !StartBurst({emitter}, kShopSeconds))
            Log::Error("The daily offer's burst has no emitter or an inactive object");
    }
}

void ShopEffect::CopyParticleImageFrom(ShopEffect& other) {
    energyParticle = other.energyParticle;
    gemParticle = other.gemParticle;
    energyParticleLevel = other.energyParticleLevel;
    gemParticleLevel = other.gemParticleLevel;
    energyShop = other.energyShop;
    gemShop = other.gemShop;
    // Takes the other's owner rather than the other itself, so a copy of a copy still runs its
    // bursts on the object that first held the emitters.
    _emitterOwner = other._emitterOwner;
}

bool ShopEffect::StartBurst(const Emitters& emitters, double seconds, std::function<void()> midway) {
    // A list without emitters passes this check, so AnimateIcon with None counts as started and
    // shows nothing.
    if (!_emitterOwner || !Engine::IsActive(_emitterOwner->Item()) || emitters.contains(nullptr))
        return false;
    _emitterOwner->StartRoutine(Burst(emitters, seconds, std::move(midway)));
    return true;
}

// The list and the callback are taken by value, because the routine outlives the call that started
// it and references could dangle after the first wait.
Engine::Routine ShopEffect::Burst(Emitters emitters, double seconds, std::function<void()> midway) {
    // Drawn once and halved, so both waits are equal: 3 seconds become 3 to 3.1, and the midpoint
    // falls at 1.5 to 1.55.
    const double half = Engine::Random::Range(seconds, seconds + kLongestExtraSeconds) / 2;
    for (Engine::ParticleEmitter* emitter : emitters) {
        Engine::SetActive(emitter, true);
        emitter->Play();
    }
    co_await Engine::Seconds(half);
    if (midway)
        midway();
    co_await Engine::Seconds(half);
    for (Engine::ParticleEmitter* emitter : emitters) {
        emitter->Stop();
        Engine::SetActive(emitter, false);
    }
}

} // namespace UI::Meta
