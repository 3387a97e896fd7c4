/*
 * Drives an emote's animator in two ways. EveryFrame repeats the idle clips whose flags are set,
 * once the object has been on show long enough, while FlareEmote starts a timed routine that joins
 * clips, sparks, flare objects and sound. The remaining methods each play one sound.
 */
#include "ui/shell/effects/emotes/AnimController.h"

#include "app/audio/AudioManager.h"
#include "engine/motion/Animator.h"
#include "engine/time/Random.h"

namespace UI {
namespace {

constexpr double kFlareLeadSeconds = 1;
constexpr double kFlareBurnSeconds = 19;

// An AudioManager must exist whenever this is called.
App::AudioManager& Audio() {
    return *Engine::FindOfType<App::AudioManager>();
}

} // namespace

void AnimController::EveryFrame() {
    const struct {
        bool set;
        double delay;
        const char* clip;
    } idles[] = {
        {_ggEmote, 4, "GG_Shake"},        {_bgEmote, 4, "BG_Shake"},     {_ntEmote, 4, "NT_Shake"},
        {_cgEmote, 4, "CG_Shake"},        {_cardEmote, 5.5, "cardIdle"}, {_foamHand, 4.5, "FoamHandShake"},
        {_tirnEmote, 4, "TirnAnimShake"},
    };
    for (const auto& idle : idles) {
        // The delay counts from the last activation and holds back only the first play. After that
        // the clip starts again as soon as it is found not playing.
        if (idle.set && Engine::GameClock::Time() - _shownSince >= idle.delay)
            KeepPlaying(idle.clip);
    }
}

// Leaves a clip that is already playing alone, so calling this in every frame does not restart it.
// Without an animator it does nothing.
void AnimController::KeepPlaying(const QString& clip) {
    auto* animator = TryFind<Engine::Animator>();
    if (animator && !animator->IsPlaying(clip))
        animator->Play(clip);
}

void AnimController::FlareEmote() {
    if (_flareEmote)
        StartRoutine(BurnFlare());
}

Engine::Routine AnimController::BurnFlare() {
    Audio().PlayEmojiSfx(App::EmojiSfx::Flare);
    Engine::SetActive(_sparks, false);
    co_await Engine::Seconds(kFlareLeadSeconds);
    const QList<QQuickItem*>& flares = _flareObjects.Items();
    if (flares.isEmpty())
        co_return;
    // The flare of an earlier burn is still active, and the choice below may fall on another one,
    // so all are hidden first.
    _flareObjects.SetActive(false);
    KeepPlaying("Flare_Burn");
    Engine::SetActive(flares[Engine::Random::Range(0, int(flares.size()))], true);
    co_await Engine::Seconds(kFlareBurnSeconds);
    KeepPlaying("Flare_FadeOut");
    Engine::SetActive(_sparks, true);
    Audio().StopEmojiSfx(App::EmojiSfx::Flare);
}

void AnimController::PlaySoundCard() {
    Engine::Guard([] { Audio().PlayEmojiSfx(App::EmojiSfx::Card); });
}

void AnimController::PlaySoundTirn() {
    Engine::Guard([] { Audio().PlayEmojiSfx(App::EmojiSfx::Tirn); });
}

} // namespace UI
