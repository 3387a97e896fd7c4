#pragma once

/// Keeps restarts apart by a wait that doubles with each one. The state is stored, and so survives the process.
namespace Network::RestartBackOff {

inline constexpr int BaseRestartCooldownInSeconds = 15;
inline constexpr int MaxBackoffFactor = 5;

/// In seconds since 1970; 0 when there has been none.
int LastRestartTime();
int RestartCount();

bool ShouldRestart();
void SaveRestartTime();
/// Starts over after MaxBackoffFactor.
void IncrementRestartCount();

} // namespace Network::RestartBackOff
