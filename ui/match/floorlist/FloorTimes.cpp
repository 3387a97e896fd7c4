/*
 * Sets a floor's start and end against the wall clock. The clock is read anew on each call, so the
 * answers for the same times change as it runs.
 */
#include "ui/match/floorlist/FloorTimes.h"

#include "engine/time/WallClock.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/Times.h"
#include "ui/match/floorlist/InningList.h"
#include "ui/match/floorlist/MatchInningTab.h"

namespace UI::Match {

double SecondsUntil(const QDateTime& instant) {
    return std::chrono::duration<double>(instant - Engine::WallClock::Now()).count();
}

QString DayName(const QDateTime& instant) {
    // Calendar days count, not hours: at 23:30, an instant one hour ahead is already tomorrow. A
    // past day gets its weekday.
    const QDate date = instant.toLocalTime().date();
    switch (Engine::WallClock::Now().toLocalTime().date().daysTo(date)) {
    case 0:
        return Term("misc.day.today");
    case 1:
        return Term("misc.day.tomorrow");
    default:
        return LocalizationManager::Instance().getDayOfWeek(date.dayOfWeek());
    }
}

std::optional<FloorTimes> FloorTimes::Of(const Proto::Match::SubscriptionFloorState& floor) {
    const auto start = Times::Parse(floor.start());
    const auto end = Times::Parse(floor.end());
    return start && end ? std::optional(FloorTimes{*start, *end}) : std::nullopt;
}

bool FloorTimes::IsRunning() const {
    // The end itself still counts as running.
    return SecondsUntil(end) >= 0 && SecondsUntil(start) <= MatchInningTab::FLOOR_DURATION_TOLERANCY;
}

bool FloorTimes::IsBeingAnnounced() const {
    // Turned round to grow with time: five seconds after the end it is 5, and before the end it is
    // negative.
    const double sinceEnd = -SecondsUntil(end);
    return sinceEnd >= InningList::timeAfterTolerancy && sinceEnd < InningList::liveTextDuration;
}

} // namespace UI::Match
