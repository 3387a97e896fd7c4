#pragma once

#include <QLocale>
#include <QString>

/// Cultures and their patterns, in the notation of QLocale::toString.
namespace UI::Culture {

/// The culture of a language code; American English for "en" and for a code that the platform does not know.
QLocale ForLanguage(const QString& code);

/// The localization manager's culture; American English while there is no manager.
QLocale Current();

QString ShortDatePattern(const QLocale& culture);
QString ShortTimePattern(const QLocale& culture);

} // namespace UI::Culture
