#pragma once

#include "network/StateManager.h"

namespace UI::Meta {

/// Refreshes the profile, and runs `then` only if that succeeds while `owner` lives.
inline void RefreshProfile(QObject* owner, Network::Action then) {
    auto& state = Network::StateManager::Instance();
    state.FetchUserAsync(Engine::Bind(owner, [&state, stale = state.CachedUserProfile(), then = std::move(then)] {
        if (state.CachedUserProfile() != stale)
            then();
    }));
}

} // namespace UI::Meta
