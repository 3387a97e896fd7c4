/*
 * Formats numbers through QLocale and reads whole ones into GMP integers. ParseInt builds on
 * ParseBig, so both accept the same text and differ only in range.
 */
#include "ui/localization/format/Numbers.h"

#include <QRegularExpression>

namespace UI::Numbers {
namespace {

constexpr int kBase = 10;
constexpr int kSignificantDigits = 7;
constexpr qsizetype kLongestNumber = 1000;
constexpr qsizetype kGroupSize = 3;

QLocale Ungrouped() {
    QLocale culture = Culture::Current();
    culture.setNumberOptions(QLocale::OmitGroupSeparator);
    return culture;
}

} // namespace

QString N0(qint64 value, const QLocale& culture) {
    return culture.toString(value);
}

QString N0(const mpz_class& value, const QLocale& culture) {
    if (value.fits_slong_p())
        return N0(value.get_si(), culture);

    // Past the range of long the digits are grouped by hand, in threes for every culture. The sign
    // is taken off first, or it would be counted as a digit.
    QString digits = QString::fromStdString(mpz_class(abs(value)).get_str(kBase));
    // Working from the right keeps the remaining positions valid: "1234567" gets separators at 4,
    // then at 1.
    for (qsizetype position = digits.size() - kGroupSize; position > 0; position -= kGroupSize)
        digits.insert(position, culture.groupSeparator());
    return value < 0 ? culture.negativeSign() + digits : digits;
}

QString Fixed(double value, int decimals) {
    return Ungrouped().toString(value, 'f', decimals);
}

QString General(double value) {
    return Ungrouped().toString(value, 'g', kSignificantDigits);
}

std::optional<mpz_class> ParseBig(QAnyStringView text) {
    static const QRegularExpression kDecimal(QStringLiteral(R"(\A\s*(?:\+|(-))?([0-9]+)\s*\z)"));
    if (text.size() > kLongestNumber)
        return std::nullopt;
    const QRegularExpressionMatch match = kDecimal.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    // A plus sign is matched but not captured, because GMP does not read one.
    return mpz_class((match.captured(1) + match.captured(2)).toStdString(), kBase);
}

std::optional<int> ParseInt(QAnyStringView text) {
    const std::optional<mpz_class> value = ParseBig(text);
    if (!value || !value->fits_sint_p())
        return std::nullopt;
    return static_cast<int>(value->get_si());
}

double Share(const mpz_class& part, const mpz_class& whole) {
    if (whole <= 0 || part <= 0)
        return 0.0;
    // A rational gives the ratio even when both numbers are too large for a double.
    return part >= whole ? 1.0 : mpq_class(part, whole).get_d();
}

} // namespace UI::Numbers
