#pragma once

#include <cstdint>

namespace Engine {

/// Game time in seconds. It advances only while frames run, and drives routines, tweens and QML animations.
class GameClock {
public:
    static double Time() { return _time; }
    static double DeltaTime() { return _deltaTime; }
    static std::uint64_t Frame() { return _frame; }

private:
    friend class Runtime;

    static inline double _time = 0;
    static inline double _deltaTime = 0;
    static inline std::uint64_t _frame = 0;
};

} // namespace Engine
