/*
 * Plays a burst, spawns the emote half a second later and then steps its animator through a fixed
 * list of cues.
 */
#include "ui/shell/effects/emotes/EmotePanel.h"

#include "engine/motion/Animator.h"
#include "ui/shell/effects/Spawn.h"

#include <array>

namespace UI {
namespace {

constexpr double kParticleSeconds = 2;
constexpr double kLeadSeconds = 0.5;

struct Cue {
    double delay;
    const char* clip;
};
// Each delay counts from the cue before, so the clips start 4, 7 and 10 seconds after the emote
// appears.
constexpr std::array kCues{Cue{4, "GG_Shake"}, Cue{3, "GG_Shake"}, Cue{3, "GG_fadeoff"}};

} // namespace

Engine::Routine EmotePanel::PlayEmote() {
    SpawnBurstOn(_emoteSpawnParticle, Item(), kParticleSeconds);
    co_await Engine::Seconds(kLeadSeconds);
    // The emote may be destroyed during the waits; the QPointer then turns null and the routine
    // ends.
    const QPointer animator = Engine::GetComponent<Engine::Animator>(SpawnOn(_emotePrefab, Item()));
    for (const Cue& cue : kCues) {
        co_await Engine::Seconds(cue.delay);
        if (!animator)
            co_return;
        animator->Play(cue.clip);
    }
}

} // namespace UI
