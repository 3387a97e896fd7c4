/*
 * Passes the bet controls' events on to the particle emitter, where auto-spin picks the start
 * colour and the bet sets the simulation speed.
 */
#include "ui/shell/effects/PlayButtonEffect.h"

#include "engine/particles/ParticleEmitter.h"
#include "ui/match/spin/BetControls.h"

namespace UI {

void PlayButtonEffect::Created() {
    static constexpr double kBetAtNormalSpeed = 5;
    auto* particles = Find<Engine::ParticleEmitter>();
    Match::BetControls::AutoAttackChange.Subscribe(this, [this](bool on, bool) { Tint(on); });
    // A bet of 5 runs at normal speed, 10 at double and 1 at a fifth.
    Match::BetControls::BetSizeChange.Subscribe(
        this, [particles](int bet) { particles->SetSimulationSpeed(bet / kBetAtNormalSpeed); });
}

void PlayButtonEffect::Tint(bool autoSpin) {
    Find<Engine::ParticleEmitter>()->SetStartColor(autoSpin ? _activeColor : _idleColor);
}

} // namespace UI
