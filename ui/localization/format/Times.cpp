/*
 * Reads, shows and splits up times. Parse tries a fixed set of written forms and turns the match
 * into a UTC instant; the display functions go the other way, through local time and a pattern of
 * the current culture. Durations pass through WholeSeconds, which bounds them before they are
 * split into TimeSpan parts or count-down fields.
 */
#include "ui/localization/format/Times.h"

#include "platform/device/Cultures.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Culture.h"
#include "ui/localization/format/TextFormat.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace UI {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kHoursPerDay = 24;
constexpr int kHoursPerHalfDay = 12;
constexpr int kLargestOffsetHours = 14;
constexpr int kMonthsPerYear = 12;
constexpr int kMillisecondDigits = 3;
constexpr qsizetype kLongestText = 80;
constexpr int kMarkDigits = 2;
constexpr auto kDaysHoursPattern = "{0}d {1}h";
constexpr auto kHoursMinutesPattern = "{0}h {1}m";

/// Wider than any two dates lie apart, and narrow enough for the days to fit an int.
constexpr double kLongestSpan = 1e13;

qint64 WholeSeconds(double seconds) {
    // Casting NaN or a value outside the range of qint64 is undefined, so both cases are dealt
    // with before the cast, which then drops the fraction.
    return std::isnan(seconds) ? 0 : static_cast<qint64>(std::clamp(seconds, -kLongestSpan, kLongestSpan));
}

// Wraps a date expression in an optional weekday, time and zone. The anchors make the whole text
// count, so trailing words reject it. The date part must name the groups year, month and day,
// which InstantOf reads; the weekday is not compared with the date.
QRegularExpression DateTimeForm(const char* date) {
    constexpr auto kWeekday = R"(\A(?:[a-z]{3,9},? )?)";
    constexpr auto kTime = R"((?:(?:T|,? +)(?<hour>\d\d?):(?<minute>\d\d))"
                           R"((?::(?<second>\d\d)(?:[.,](?<fraction>\d+))?)?(?: ?(?<half>[AP])M)?)?)";
    constexpr auto kZone = R"((?<zone> ?(?:Z|UTC|GMT))?)"
                           R"((?: ?(?<sign>[+-])(?<offsetHours>\d\d):?(?<offsetMinutes>\d\d)?(?: [a-z]{3,5})?)?\z)";
    return QRegularExpression(QString::fromLatin1(QByteArray(kWeekday) + date + kTime + kZone),
                              QRegularExpression::CaseInsensitiveOption);
}

int MonthOf(const QString& text) {
    for (int month = 1; month <= kMonthsPerYear; ++month) {
        // Month names are English whatever the current culture, and the first three letters
        // decide: "September" matches "Sep".
        if (text.startsWith(QLocale::c().monthName(month, QLocale::ShortFormat), Qt::CaseInsensitive))
            return month;
    }
    // An unknown word gives 0, which makes the date invalid and so fails the parse.
    return text.toInt();
}

QTime TimeOf(const QRegularExpressionMatch& match) {
    int hour = match.captured("hour").toInt();
    // 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14. An hour above 12 is taken as a 24-hour
    // one, and its AM or PM is ignored.
    if (const QString half = match.captured("half").toUpper(); !half.isEmpty() && hour <= kHoursPerHalfDay)
        hour = hour % kHoursPerHalfDay + (half == u"P" ? kHoursPerHalfDay : 0);
    // The fraction is filled or cut to three digits: "5" means 500 milliseconds, "1234567" means
    // 123. A part that was not written reads as zero, so a bare date means midnight.
    const int millisecond = match.captured("fraction").leftJustified(kMillisecondDigits, u'0', true).toInt();
    return {hour, match.captured("minute").toInt(), match.captured("second").toInt(), millisecond};
}

std::optional<QDateTime> InstantOf(const QRegularExpressionMatch& match, Qt::TimeSpec unzoned) {
    const QDate date(match.captured("year").toInt(), MonthOf(match.captured("month")), match.captured("day").toInt());
    const QTime time = TimeOf(match);
    const int offsetHours = match.captured("offsetHours").toInt();
    const int offsetMinutes = match.captured("offsetMinutes").toInt();
    if (!date.isValid() || !time.isValid() || offsetHours > kLargestOffsetHours || offsetMinutes >= kSecondsPerMinute)
        return std::nullopt;

    // Either a zone name or an offset overrides the caller's choice for unzoned text.
    const bool zoned = match.hasCaptured(u"zone") || match.hasCaptured(u"sign");
    const QDateTime written(date, time, zoned ? Qt::UTC : unzoned);
    if (!written.isValid())
        return std::nullopt;
    const int offset = offsetHours * kSecondsPerHour + offsetMinutes * kSecondsPerMinute;
    // The offset is removed to reach UTC: 14:03+02:00 becomes 12:03, and 14:03-02:00 becomes
    // 16:03.
    return written.toUTC().addSecs(match.captured("sign") == u"-" ? offset : -offset);
}

QString Shown(const QDateTime& instant, QString (*patternOf)(const QLocale&)) {
    const QLocale culture = Culture::Current();
    return culture.toString(instant.toLocalTime(), patternOf(culture));
}

QString InWords(int first, TimeUnits firstUnit, int second, TimeUnits secondUnit) {
    const LocalizationManager& manager = LocalizationManager::Instance();
    // Each suffix is asked for with its own number, since the word may depend on it: "1 day" but
    // "6 hours".
    return Format(QStringLiteral("{0} {1} {2} {3}"), first, manager.getRelTimeFutureSuffix(firstUnit, first), second,
                  manager.getRelTimeFutureSuffix(secondUnit, second));
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const qint64 whole = WholeSeconds(seconds);
    // 100000 seconds give 1 day, 3 hours, 46 minutes and 40 seconds. The total keeps the value as
    // passed in, with its fraction and without the bounds put on the parts.
    return {.totalSeconds = seconds,
            .days = static_cast<int>(whole / kSecondsPerDay),
            .hours = static_cast<int>(whole % kSecondsPerDay / kSecondsPerHour),
            .minutes = static_cast<int>(whole % kSecondsPerHour / kSecondsPerMinute),
            .seconds = static_cast<int>(whole % kSecondsPerMinute)};
}

TimeSpan TimeSpan::Between(const QDateTime& from, const QDateTime& to) {
    return FromSeconds(std::chrono::duration<double>(std::chrono::milliseconds(from.msecsTo(to))).count());
}

std::optional<QDateTime> Times::Parse(QAnyStringView text, Qt::TimeSpec unzoned) {
    // The separators tell the forms apart: with the year last, slashes mean month first and dots
    // mean day first. The expressions are compiled once, on the first call.
    static const std::array kForms{
        DateTimeForm(R"((?<year>\d{4})[-/.](?<month>\d\d?)[-/.](?<day>\d\d?))"),
        DateTimeForm(R"((?<month>\d\d?)/(?<day>\d\d?)/(?<year>\d{4}))"),
        DateTimeForm(R"((?<day>\d\d?)\.(?<month>\d\d?)\.(?<year>\d{4}))"),
        DateTimeForm(R"((?<day>\d\d?) (?<month>[a-z]{3,9}),? (?<year>\d{4}))"),
        DateTimeForm(R"((?<month>[a-z]{3,9}) (?<day>\d\d?),? (?<year>\d{4}))"),
    };
    if (text.size() > kLongestText)
        return std::nullopt;

    // Runs of blanks become one and the ends are trimmed, so the forms need to allow for single
    // blanks only.
    const QString simplified = text.toString().simplified();
    for (const QRegularExpression& form : kForms) {
        if (const QRegularExpressionMatch match = form.match(simplified); match.hasMatch())
            return InstantOf(match, unzoned);
    }
    return std::nullopt;
}

QString Times::ToText(const QDateTime& instant) {
    return instant.toUTC().toString(Qt::ISODateWithMs);
}

QString Times::ShortDate(const QDateTime& instant) {
    return Shown(instant, Culture::ShortDatePattern);
}

QString Times::ShortTime(const QDateTime& instant) {
    return Shown(instant, Culture::ShortTimePattern);
}

QString Times::DayMonth(const QDateTime& instant) {
    return Shown(instant, Platform::Cultures::MonthDayPattern);
}

QString Times::General(const QDateTime& instant) {
    return Shown(instant, [](const QLocale& culture) {
        // The seconds are put right behind the minutes, so that an AM or PM mark stays last: "h:mm
        // AP" becomes "h:mm:ss AP".
        const QString longTime = Culture::ShortTimePattern(culture).replace(u"mm"_qs, u"mm:ss"_qs);
        return QString(Culture::ShortDatePattern(culture) + u' ' + longTime);
    });
}

QString Times::MinutesSeconds(double seconds) {
    const qint64 whole = std::max<qint64>(WholeSeconds(seconds), 0);
    return Format(QStringLiteral("{0:D2}:{1:D2}"), whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

QString Times::HoursMinutesSeconds(double seconds) {
    const qint64 whole = std::max<qint64>(WholeSeconds(seconds), 0);
    // The remainder is below one hour, so the minutes stop at 59 here, whereas MinutesSeconds
    // called directly lets them grow.
    return Format(QStringLiteral("{0:D2}:{1}"), whole / kSecondsPerHour,
                  MinutesSeconds(static_cast<double>(whole % kSecondsPerHour)));
}

QString Times::Left(const TimeSpan& left, Units units) {
    // The unrounded total is tested, so half a second left is not yet finished and shows zero
    // hours and minutes.
    if (left.totalSeconds <= 0)
        return Term("misc.finished");
    if (units == Units::Words) {
        // In words the days come only past a whole day: a day exactly left reads "24 hours 0 minutes".
        if (left.totalSeconds > kSecondsPerDay)
            return InWords(left.days, TimeUnits::Day, left.hours, TimeUnits::Hour);
        // The days are folded into the hours because the span may be exactly one day, which would
        // otherwise show 0 hours.
        return InWords(left.days * kHoursPerDay + left.hours, TimeUnits::Hour, left.minutes, TimeUnits::Minute);
    }
    return left.days > 0 ? Format(kDaysHoursPattern, left.days, left.hours)
                         : Format(kHoursMinutesPattern, left.hours, left.minutes);
}

QString Times::HoursMinutesMarks(const TimeSpan& left) {
    const auto padded = [](int number) {
        // Negative parts show as "00". Days are not part of this text, so a span of 1 day and 3
        // hours shows "03h".
        return QString::number(std::max(number, 0)).rightJustified(kMarkDigits, u'0');
    };
    return Format(kHoursMinutesPattern, padded(left.hours), padded(left.minutes));
}

} // namespace UI
