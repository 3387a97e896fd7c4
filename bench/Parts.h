#pragma once

#include "bench/Figures.h"

#include <string>

namespace Bench {

/// Process start to the first frame, of the game scene against a stand-in and of the bare window.
void Startup(Figures& figures, int spins);
/// Frames and the first frame of a tap while auto-spin runs and the other players push their spins.
void SpinningFrames(Figures& figures, int spins);
/// Frames of screen switches and popups on every route of the client, and the memory after them all.
void Screens(Figures& figures, int spins);
/// One game that plays every route in turn, which prints its resident memory after them all.
void ScreensVisited(Figures& figures, int spins);
/// Memory that stays behind after `spins` spins and after restarts.
void Growth(Figures& figures, int spins);
/// The cost of long chat pages against short ones.
void ChatLines(Figures& figures, int spins);

/// The bare window's resident memory once it has drawn for a while.
double BareWindowMegabytes();
/// What the bare window says of its frames' drawing times.
std::string BareWindowDrawing();

} // namespace Bench
