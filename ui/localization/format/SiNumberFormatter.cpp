/*
 * Shortens a number by climbing units in steps of 1000, rounding in whole numbers before a double
 * is made for display.
 */
#include "ui/localization/format/SiNumberFormatter.h"

#include "ui/localization/format/Numbers.h"

#include <array>

namespace UI::SiNumberFormatter {
namespace {

constexpr std::array kSuffixes{"", "k", "M", "G", "T", "P"};
constexpr int kStep = 1000;

/// Halves round up.
mpz_class RoundedQuotient(const mpz_class& dividend, const mpz_class& divisor) {
    // Half a divisor is added before the division truncates, and doubling keeps that half exact: 5
    // / 2 becomes 12 / 4 = 3. The dividend must not be negative.
    return (2 * dividend + divisor) / (2 * divisor);
}

/// magnitude / unit with as many decimals as keep it at three significant digits, trailing zeros dropped.
QString Mantissa(const mpz_class& magnitude, const mpz_class& unit, const QLocale& culture) {
    if (magnitude >= 100 * unit)
        return Numbers::N0(RoundedQuotient(magnitude, unit), culture);
    // 12345 in thousands is scaled by 10, rounded to 123 and shown as 12.3.
    const int scale = magnitude < 10 * unit ? 100 : 10;
    const double rounded = RoundedQuotient(magnitude * scale, unit).get_d() / scale;
    return culture.toString(rounded, 'f', QLocale::FloatingPointShortest);
}

} // namespace

QString ToSiFormat(const mpz_class& value, const QLocale& culture) {
    const mpz_class magnitude = abs(value);
    mpz_class unit = 1;
    size_t suffix = 0;
    // The rounded value decides, so 999999 becomes "1M" and not "1000k".
    while (suffix + 1 < kSuffixes.size() && RoundedQuotient(magnitude, unit) >= kStep) {
        unit *= kStep;
        ++suffix;
    }
    const QString sign = value < 0 ? culture.negativeSign() : QString();
    return sign + Mantissa(magnitude, unit, culture) + QLatin1String(kSuffixes[suffix]);
}

} // namespace UI::SiNumberFormatter
