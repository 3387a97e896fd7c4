#pragma once

#include <QDateTime>

#include <atomic>
#include <optional>

namespace Engine {

/// The calendar time. Any thread may read it.
class WallClock {
public:
    /// The current instant, in UTC.
    static QDateTime Now() {
        const qint64 held = _heldMilliseconds;
        return held == kRunning ? QDateTime::currentDateTimeUtc() : QDateTime::fromMSecsSinceEpoch(held, Qt::UTC);
    }

    /// Holds the clock at `instant`; without one it follows the system's again.
    static void Hold(const std::optional<QDateTime>& instant) {
        _heldMilliseconds = instant ? instant->toMSecsSinceEpoch() : kRunning;
    }

private:
    static constexpr qint64 kRunning = -1;
    static inline std::atomic<qint64> _heldMilliseconds = kRunning;
};

} // namespace Engine
