/*
 * Checks the labels under a target for text that is cut short or leaves the window, and repeats a
 * visit in other languages. Both checks pass over hidden and empty labels, and they use EXPECT, so
 * a run goes on past the first failing label and names each one by its text.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "tests/support/GameTest.h"
#include "ui/localization/LocalizationManager.h"

#include <QQuickWindow>

/// Steps that check how a screen fits.
namespace Testing {

inline void ExpectNothingElided(GameTest& game, const Target& target) {
    for (auto* label : Engine::FindAllInChildren<Engine::Label>(game.Get(target))) {
        const bool hasText = Engine::IsShown(label) && !label->PlainText().isEmpty();
        EXPECT_FALSE(hasText && label->IsElided()) << label->PlainText().toStdString();
    }
}

/// Text that stands in no scrolling list lies wholly inside the window.
inline void ExpectWithinTheWindow(GameTest& game, const Target& target) {
    // Widens the window by one unit on each side, so that a width of 540 accepts x from -1 to 541.
    constexpr double kRounding = 1;
    for (auto* label : Engine::FindAllInChildren<Engine::Label>(game.Get(target))) {
        if (!Engine::IsShown(label) || label->PlainText().isEmpty())
            continue;
        bool scrolls = false;
        // A label in a flickable may lie outside until it is scrolled to, so one such ancestor at
        // any height exempts it.
        for (const QQuickItem* above = label->parentItem(); above && !scrolls; above = above->parentItem())
            scrolls = above->inherits("QQuickFlickable");
        if (scrolls)
            continue;
        const QRectF window =
            label->window()->contentItem()->boundingRect().adjusted(-kRounding, -kRounding, kRounding, kRounding);
        const QRectF box = label->mapRectToScene(label->boundingRect());
        EXPECT_TRUE(window.contains(box)) << label->PlainText().toStdString() << " stands at " << box.x() << ","
                                          << box.y() << " " << box.width() << "x" << box.height();
    }
}

/// Runs `visit` in German and then in Arabic, in a tall window.
inline void InOtherLanguages(GameTest& game, const std::function<void(const QString& language)>& visit) {
    game.ResizeWindow(540, 1170);
    for (const QString language : {"German", "Arabic"}) {
        UI::LocalizationManager::Instance().SetLanguage(language);
        UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
        // Gives the new texts a few frames before the visit. Arabic, the last language, stays set
        // afterwards.
        game.Step(3);
        visit(language);
    }
}

} // namespace Testing
