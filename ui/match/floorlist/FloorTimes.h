#pragma once

#include "proto/Messages.h"

#include <QDateTime>

#include <optional>

namespace UI::Match {

/// Negative once the instant has passed.
double SecondsUntil(const QDateTime& instant);

/// "Today", "Tomorrow" or the weekday of an instant, in local time.
QString DayName(const QDateTime& instant);

/// When a floor runs.
struct FloorTimes {
    /// Nothing when either of the floor's time texts does not parse.
    static std::optional<FloorTimes> Of(const Proto::Match::SubscriptionFloorState& floor);

    /// From a second before its start, which allows for the clocks' difference, to its end.
    bool IsRunning() const;
    /// Within the time around its end in which its result is announced.
    bool IsBeingAnnounced() const;

    QDateTime start;
    QDateTime end;
};

} // namespace UI::Match
