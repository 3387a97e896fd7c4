#pragma once

#include <QDateTime>
#include <QString>

namespace UI::Util {

/// "5 minutes ago", "tomorrow"; the date and time for an instant that lies further off.
QString ToRelativeTime(const QDateTime& instant);

QString FirstLetterToUpper(const QString& text);

/// The SI short form in the current culture: "12.3k".
QString ShortenBigNumber(qint64 number);

} // namespace UI::Util
