#pragma once

#include <QDateTime>

namespace UI::Meta {

/// "Today" and "Tomorrow" for 0 and 1 days ahead, else the day and month of `instant`.
QString DayText(qint64 daysAhead, const QDateTime& instant);

} // namespace UI::Meta
