/*
 * Words an instant relative to now, and holds two small text helpers. ToRelativeTime picks the
 * past or future form and passes a span that is never negative, which LargestUnit relies on. Near
 * instants are counted in one unit; far ones fall back to date and time.
 */
#include "ui/localization/format/Util.h"

#include "engine/time/WallClock.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/localization/format/Times.h"

#include <cmath>

namespace UI::Util {
namespace {

constexpr int kMostDaysCountedBack = 2;
constexpr int kMostDaysCountedAhead = 10;
constexpr double kSecondsPerDay = 86400.0;

std::pair<TimeUnits, int> LargestUnit(const TimeSpan& span) {
    if (span.days > 0)
        return {TimeUnits::Day, span.days};
    if (span.hours > 0)
        return {TimeUnits::Hour, span.hours};
    if (span.minutes > 0)
        return {TimeUnits::Minute, span.minutes};
    // Anything under a minute ends here, including a span of zero, which counts 0 seconds.
    return {TimeUnits::Second, span.seconds};
}

QString DateAndTime(const QDateTime& instant, const LocalizationManager& manager) {
    return Times::ShortDate(instant) + u' ' + manager.GetTerm("misc.relativeTimePast.at") + u' ' +
           Times::ShortTime(instant);
}

QString PastForm(const QDateTime& instant, const TimeSpan& span, const LocalizationManager& manager) {
    // Days are full spans of 24 hours and not calendar days: an instant 23 hours back is counted
    // in hours even if it fell on the previous date. Two days are still counted; from three on the
    // date is shown.
    if (span.days == 1)
        return manager.GetTerm("misc.relativeTimePast.yesterday");
    if (span.days > kMostDaysCountedBack)
        return DateAndTime(instant, manager);
    const auto [unit, count] = LargestUnit(span);
    return QString::number(count) + u' ' + manager.getRelTimePastSuffix(unit, count);
}

QString FutureForm(const QDateTime& instant, const TimeSpan& span, const LocalizationManager& manager) {
    const double roundedDays = std::nearbyint(span.totalSeconds / kSecondsPerDay);
    // Holds from 24 hours up to just under 36. At 23 hours the days also round to 1, but no whole
    // day is left, so hours are shown.
    if (span.days > 0 && roundedDays == 1)
        return manager.GetTerm("misc.relativeTimeFuture.tomorrow");
    if (roundedDays > kMostDaysCountedAhead)
        return DateAndTime(instant, manager);
    const auto [unit, count] = LargestUnit(span);
    return QString::number(count) + u' ' + manager.getRelTimeFutureSuffix(unit, count);
}

} // namespace

QString ToRelativeTime(const QDateTime& instant) {
    const LocalizationManager& manager = LocalizationManager::Instance();
    const QDateTime now = Engine::WallClock::Now();
    return instant <= now ? PastForm(instant, TimeSpan::Between(instant, now), manager)
                          : FutureForm(instant, TimeSpan::Between(now, instant), manager);
}

QString FirstLetterToUpper(const QString& text) {
    // A character outside the basic plane takes two QChars, and splitting the pair would keep it
    // from being upper-cased.
    const qsizetype length = !text.isEmpty() && text.front().isHighSurrogate() ? 2 : 1;
    return Culture::Current().toUpper(text.left(length)) + text.mid(length);
}

QString ShortenBigNumber(qint64 number) {
    return SiNumberFormatter::ToSiFormat(static_cast<long>(number));
}

} // namespace UI::Util
