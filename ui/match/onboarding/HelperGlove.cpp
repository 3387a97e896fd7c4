/*
 * Steps the picture to the next frame after each wait, wrapping at the end, until the list is
 * empty.
 */
#include "ui/match/onboarding/HelperGlove.h"

#include "engine/widgets/Picture.h"

namespace UI::Onboarding {

Engine::Routine HelperGlove::AnimationFrame() {
    while (!Sprites.isEmpty()) {
        co_await Engine::Seconds(animationTime);
        currentSprite = (currentSprite + 1) % Sprites.size();
        Find<Engine::Picture>()->SetSource(Sprites[currentSprite]);
    }
}

} // namespace UI::Onboarding
