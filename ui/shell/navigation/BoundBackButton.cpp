/*
 * Announces the page to go back to, then clears the emojis if there is a picker and stops the
 * playing effect.
 */
#include "ui/shell/navigation/BoundBackButton.h"

#include "engine/widgets/Button.h"
#include "ui/match/emoji/EmojiPicker.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI {

void BoundBackButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &BoundBackButton::OnClick);
}

void BoundBackButton::OnClick() {
    OnBackClicked.Raise(boundSubScreen);
    if (auto* emojiPicker = Engine::TryFindOfType<Match::EmojiPicker>())
        emojiPicker->CleanEmojis();
    // Comes before the click sound, so that it cannot cut that sound off.
    Engine::FindOfType<App::AudioManager>()->EffectsSource().Stop();
    if (playClickSound)
        PlayMenuSound();
}

} // namespace UI
