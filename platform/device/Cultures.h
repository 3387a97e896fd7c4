#pragma once

#include <QLocale>
#include <QString>

#include <optional>

/// The system's culture and region data, where `QLocale` alone falls short.
namespace Platform::Cultures {

/// The culture of a name such as "de" or "en-US"; none when the system does not know its language.
std::optional<QLocale> Find(const QString& name);

/// The culture's day with its month's name, as a pattern for `QLocale::toString`: "MMMM d", "d. MMMM".
QString MonthDayPattern(const QLocale& culture);

/// The English name of the device's language, such as "German".
QString SystemLanguageName();

/// The ISO 3166-1 alpha-3 code of an alpha-2 code in either case. Throws `std::invalid_argument` for an unknown one.
QString ToAlpha3(const QString& alpha2);

} // namespace Platform::Cultures
