#pragma once

#include "engine/widgets/Label.h"
#include "tests/support/GameTest.h"
#include "ui/localization/LocalizationManager.h"

/// Steps that check how a screen fits.
namespace Testing {

inline void ExpectNothingElided(GameTest& game, const Target& target) {
    for (auto* label : Engine::FindAllInChildren<Engine::Label>(game.Get(target))) {
        const bool hasText = Engine::IsShown(label) && !label->PlainText().isEmpty();
        EXPECT_FALSE(hasText && label->IsElided()) << label->PlainText().toStdString();
    }
}

/// Runs `visit` in German and then in Arabic, in a tall window.
inline void InOtherLanguages(GameTest& game, const std::function<void(const QString& language)>& visit) {
    game.ResizeWindow(540, 1170);
    for (const QString language : {"German", "Arabic"}) {
        UI::LocalizationManager::Instance().SetLanguage(language);
        UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
        game.Step(3);
        visit(language);
    }
}

} // namespace Testing
