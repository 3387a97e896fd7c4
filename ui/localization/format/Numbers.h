#pragma once

#include "ui/localization/format/Culture.h"

#include <QAnyStringView>

#include <gmpxx.h>

#include <optional>

namespace UI::Numbers {

/// A whole number with group separators: "1,250".
QString N0(qint64 value, const QLocale& culture = Culture::Current());
QString N0(const mpz_class& value, const QLocale& culture = Culture::Current());

/// Exactly this many decimals, halves rounded away from zero, no group separators: "0.667".
QString Fixed(double value, int decimals);

/// At most seven significant digits, without trailing zeros: "12", "2.5".
QString General(double value);

/// Reads decimal text: an optional sign and ASCII digits, with blanks allowed around them. Anything else, and a
/// number too long to be meant, gives nothing.
std::optional<mpz_class> ParseBig(QAnyStringView text);
std::optional<int> ParseInt(QAnyStringView text);

/// part / whole within 0…1; 0 when the whole is not positive.
double Share(const mpz_class& part, const mpz_class& whole);

} // namespace UI::Numbers
