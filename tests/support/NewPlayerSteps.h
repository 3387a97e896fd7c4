#pragma once

#include "tests/support/GameTest.h"

/// Steps on a new player's way into the game.
namespace Testing {

/// Starts as a new player and skips the tutorial with its key.
inline void StartAtRegistration(GameTest& game) {
    game.StartAsNewPlayer();
    game.Key(Qt::Key_S);
    game.WaitShown("ProfileForm");
    game.WaitGone("LoadingScreen");
}

/// Waits for a hint of the match onboarding ("step1Match", "step2Inning", "step3Spin") to lie on its control.
inline QQuickItem* WaitForHint(GameTest& game, const QString& hint) {
    game.WaitShown(hint + "/SpinHelper/HelperGlove");
    game.StepBy(0.4);
    return game.Get(hint + "/SpinHelper");
}

/// From the hub to the first spin.
inline void FollowOnboardingHints(GameTest& game) {
    for (const QString hint : {"step1Match", "step2Inning", "step3Spin"}) {
        QQuickItem* pointer = WaitForHint(game, hint);
        game.Screenshot("onboarding-" + hint);
        game.Tap(pointer);
    }
    game.WaitUntil([&] { return game.Server().RequestCount(Standin::kSpinStream) == 1; });
    EXPECT_FALSE(game.Shown("GameHelperItems"));
}

} // namespace Testing
