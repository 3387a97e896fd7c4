#pragma once

#include "engine/async/Fiber.h"
#include "engine/time/GameClock.h"

namespace Engine {

/// What a routine or a task coroutine can `co_await` besides a task or another routine.
class [[nodiscard]] Wait {
public:
    explicit Wait(Fiber::Phase phase, std::function<bool()> ready = {}) : _phase(phase), _ready(std::move(ready)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().fiber->Suspend(waiter, _phase, std::move(_ready));
    }
    void await_resume() const {}

private:
    Fiber::Phase _phase;
    std::function<bool()> _ready;
};

inline Wait NextFrame() {
    return Wait(Fiber::Phase::Frame);
}

inline Wait EndOfFrame() {
    return Wait(Fiber::Phase::EndOfFrame);
}

/// Waits for at least one frame, and until `condition` holds.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Fiber::Phase::Frame, std::move(condition));
}

/// Waits for at least one frame, and until that much game time has passed.
inline Wait Seconds(double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    return Until([end = GameClock::Time() + seconds - kRoundingSlack] { return GameClock::Time() >= end; });
}

} // namespace Engine
