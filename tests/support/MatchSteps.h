#pragma once

#include "tests/support/GameTest.h"

/// The way from the hub into the match that the stand-in has running, by taps.
namespace Testing {

/// Stores the marks of a finished match onboarding, without which there is no live bonus. Call it before `StartGame`.
void SkipMatchOnboarding(GameTest& game);

/// From the hub to the page of the live match, once its floors are listed.
void OpenLiveMatch(GameTest& game);

/// From the hub to the floor that is running, once it is drawn.
void OpenLiveFloor(GameTest& game);

/// From the match page to a floor, counted from 0.
void OpenFloor(GameTest& game, int floor);

/// The row of a floor on the match page. A push may replace it, so don't keep it.
QQuickItem* FloorRow(int floor);

} // namespace Testing
