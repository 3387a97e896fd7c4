#include "network/state/RestartBackOff.h"

#include "engine/time/WallClock.h"
#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"

#include <algorithm>

namespace Network::RestartBackOff {
namespace {

using Platform::Prefs;

// The store holds 32 bits. Read as unsigned, differences stay right beyond 2038, and a restart that seems to lie in
// the future, because the clock was set back, holds nothing up.
quint32 Now() {
    return static_cast<quint32>(Engine::WallClock::Now().toSecsSinceEpoch());
}

} // namespace

int LastRestartTime() {
    return Prefs().GetInt(StoredKeys::LastRestartKey);
}

int RestartCount() {
    return std::clamp(Prefs().GetInt(StoredKeys::RestartCountKey), 0, MaxBackoffFactor);
}

bool ShouldRestart() {
    if (!Prefs().HasKey(StoredKeys::LastRestartKey))
        return true;
    const quint32 elapsed = Now() - static_cast<quint32>(LastRestartTime());
    return elapsed > static_cast<quint32>(BaseRestartCooldownInSeconds << RestartCount());
}

void SaveRestartTime() {
    Prefs().SetInt(StoredKeys::LastRestartKey, static_cast<int>(Now()));
    Prefs().Save();
}

void IncrementRestartCount() {
    Prefs().SetInt(StoredKeys::RestartCountKey, (RestartCount() + 1) % (MaxBackoffFactor + 1));
    Prefs().Save();
}

} // namespace Network::RestartBackOff
