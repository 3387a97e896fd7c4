/*
 * Picks the wording for a match day's date; a day already past has a negative count and gets its
 * date too.
 */
#include "ui/meta/league/DayText.h"

#include "ui/localization/Terms.h"
#include "ui/localization/format/Times.h"

namespace UI::Meta {

QString DayText(qint64 daysAhead, const QDateTime& instant) {
    if (daysAhead == 0)
        return Term("misc.day.today");
    return daysAhead == 1 ? Term("misc.day.tomorrow") : Times::DayMonth(instant);
}

} // namespace UI::Meta
