#pragma once

#include <QtGlobal>

/// The game's one source of chance, for the main thread.
namespace Engine::Random {

void Seed(quint32 seed);

/// A whole number from `lowest` up to, not including, `limit`; `lowest` when that range is empty.
int Range(int lowest, int limit);

/// A number between the two bounds, whichever is the greater.
double Range(double from, double to);

/// A number from 0 up to 1.
double Value();

} // namespace Engine::Random
