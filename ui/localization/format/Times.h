#pragma once

#include <QAnyStringView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace UI {

/// A duration taken apart. The parts are truncated toward zero and all carry the duration's sign.
struct TimeSpan {
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan Between(const QDateTime& from, const QDateTime& to);

    double totalSeconds = 0.0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

namespace Times {

/// The general date-time reader: ISO 8601 and its relatives, "05/20/2026 2:03:07 PM", "20.05.2026 14:03" and
/// "Wed, 20 May 2026 14:03:07 GMT". A text without a zone is read in `unzoned`; the result is always in UTC.
std::optional<QDateTime> Parse(QAnyStringView text, Qt::TimeSpec unzoned = Qt::UTC);

/// Text that Parse reads back in any language: "2026-05-20T14:03:07.000Z".
QString ToText(const QDateTime& instant);

/// These show an instant in local time and the current culture.
QString ShortDate(const QDateTime& instant);
QString ShortTime(const QDateTime& instant);
QString DayMonth(const QDateTime& instant);
QString General(const QDateTime& instant);

/// Count-downs, stopping at zero; the first field grows as far as it must: "02:41", "28:12:09".
QString MinutesSeconds(double seconds);
QString HoursMinutesSeconds(double seconds);

/// How a time left names its units: in the language's short marks ("9d 6h") or in words ("9 days 6 hours").
enum class Units { Marks, Words };

/// A time left in its two largest units: days and hours from a whole day on (in words, only past a whole day), else
/// hours and minutes; the term "misc.finished" once it is over.
QString Left(const TimeSpan& left, Units units = Units::Marks);

/// The hours and minutes of a time left in the language's short marks, each of two digits: "03h 05m".
QString HoursMinutesMarks(const TimeSpan& left);

} // namespace Times
} // namespace UI
