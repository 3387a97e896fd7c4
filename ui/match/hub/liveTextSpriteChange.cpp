/*
 * Writes the translated live word after a language change and picks the glow that fits its length.
 */
#include "ui/match/hub/liveTextSpriteChange.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "ui/localization/LocalizationManager.h"

#include <array>

namespace UI::Match {

void liveTextSpriteChange::Created() {
    LocalizationManager::_onLanguageChange.Subscribe(this, &liveTextSpriteChange::Render);
}

void liveTextSpriteChange::Render() {
    constexpr std::array kShortestWords{1, 4, 6};
    const QString word = Term("game.homeScreen.matchesSubScreen.tmpMatchButton.live");
    Find<Engine::Label>("label")->SetText(word);

    // Finds the last limit not above the length: 5 letters pass 1 and 4 but not 6, so index 1. An
    // empty word gives -1 and keeps the old glow.
    const auto index = std::ranges::upper_bound(kShortestWords, word.size()) - kShortestWords.begin() - 1;
    if (index < 0)
        return;
    Find<Engine::Picture>("glow")->SetSource(sprites.value(index));
    Engine::Log::Info("i: {0}l: {1}", index, word.size());
}

} // namespace UI::Match
