/*
 * Fills placeholders in text patterns. FormatArgument reduces each value to markup, a qint64 or a
 * double; FormatList scans the pattern once and asks the matching argument for its text, which
 * applies the number format.
 */
#include "ui/localization/format/TextFormat.h"

#include "engine/widgets/RichText.h"
#include "ui/localization/format/Culture.h"
#include "ui/localization/format/Numbers.h"

#include <QRegularExpression>

namespace UI {
namespace {

QString Padded(qint64 number, int digits) {
    const QString sign = number < 0 ? QStringLiteral("-") : QString();
    // The sign is cut off and put back so that the zeros land behind it: -5 with two digits gives
    // "-05". The number is never negated, as the smallest qint64 has no positive counterpart.
    return sign + QString::number(number).mid(sign.size()).rightJustified(digits, u'0');
}

QString IntegerText(qint64 number, QStringView format) {
    if (format.startsWith(u'D'))
        return Padded(number, format.mid(1).toInt());
    // For a format made of zeros its length is the width: "00" means two digits.
    if (format.startsWith(u'0'))
        return Padded(number, static_cast<int>(format.size()));
    if (format.startsWith(u'F'))
        return Numbers::Fixed(static_cast<double>(number), format.mid(1).toInt());
    return format.startsWith(u'N') ? Numbers::N0(number) : QString::number(number);
}

QString RealText(double number, QStringView format) {
    if (format.startsWith(u'N'))
        return Culture::Current().toString(number, 'f', format.mid(1).toInt());
    return format.startsWith(u'F') ? Numbers::Fixed(number, format.mid(1).toInt()) : Numbers::General(number);
}

} // namespace

FormatArgument::FormatArgument(const std::string& literal)
    : _value(Engine::RichText::Literal(QString::fromStdString(literal))) {}

QString FormatArgument::ToText(QStringView format) const {
    if (const auto* integer = std::get_if<qint64>(&_value))
        return IntegerText(*integer, format);
    if (const auto* real = std::get_if<double>(&_value))
        return RealText(*real, format);
    // Text ignores any format.
    return std::get<QString>(_value);
}

QString FormatList(const QString& pattern, std::span<const FormatArgument> arguments) {
    // Patterns are downloaded, so the widths that they can ask for are kept to one digit.
    static const QRegularExpression kToken(QStringLiteral(R"(\{\{|\}\}|\{([0-9]{1,2})(?::([DNF][0-9]|0{1,9}))?\})"));

    QString result;
    qsizetype copied = 0;
    // Text between tokens is copied as it stands, including a lone brace or a format that kToken
    // does not accept, such as "{0:N10}".
    for (const QRegularExpressionMatch& token : kToken.globalMatch(pattern)) {
        result += QStringView(pattern).mid(copied, token.capturedStart() - copied);
        copied = token.capturedEnd();
        // Without an index the token is a doubled brace, and one of the two is kept: "{{0}}" comes
        // out as "{0}".
        if (!token.hasCaptured(1)) {
            result += token.capturedView().front();
            continue;
        }
        const size_t index = token.capturedView(1).toUInt();
        result += index < arguments.size() ? arguments[index].ToText(token.capturedView(2)) : token.captured();
    }
    return result + pattern.mid(copied);
}

} // namespace UI
