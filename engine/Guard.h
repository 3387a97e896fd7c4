#pragma once

#include "engine/Log.h"

namespace Engine {

/// The exception boundary: runs game code on behalf of Qt or the frame loop, and logs what it throws.
template <class Action>
void Guard(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace Engine
