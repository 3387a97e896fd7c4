/*
 * Notes when the emitter's start colour first had zero alpha and forgets it once the colour shows
 * again, so only an unbroken spell destroys the item.
 */
#include "ui/shell/effects/scenery/ParticleDestroyer.h"

#include "engine/particles/ParticleEmitter.h"

namespace UI {

void ParticleDestroyer::EveryFrame() {
    constexpr double kTransparentSeconds = 10;
    const double now = Engine::GameClock::Time();
    if (Find<Engine::ParticleEmitter>()->StartColor().alphaF() != 0)
        _alphaZeroTime.reset();
    else if (!_alphaZeroTime)
        _alphaZeroTime = now;
    else if (now - *_alphaZeroTime > kTransparentSeconds)
        Engine::Destroy(Item());
}

} // namespace UI
