#include "ui/localization/fonts/RightToLeft.h"

#include "engine/widgets/RichText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace UI::RightToLeft {
namespace {

constexpr char16_t kFarsiZero = 0x06F0;
constexpr QChar kRightToLeftMark(0x200F);
constexpr QChar kLeftToRightMark(0x200E);

bool IsRightToLeft(QChar character) {
    return character.direction() == QChar::DirAL || character.direction() == QChar::DirR;
}

} // namespace

QString WithFarsiDigits(const QString& markup) {
    static const QRegularExpression kTagNumberOrWord(
        QStringLiteral(R"(<[^<>]*>|x?([-0-9.,]++)[xkMGTP]?+(?![A-Za-z0-9_@])|[-A-Za-z0-9_.,@]+)"));
    QString shaped = markup;
    for (const QRegularExpressionMatch& match : kTagNumberOrWord.globalMatch(markup)) {
        for (qsizetype position = match.capturedStart(1); position < match.capturedEnd(1); ++position) {
            if (markup[position].isDigit())
                shaped[position] = QChar(kFarsiZero + markup[position].digitValue());
        }
    }
    return shaped;
}

QString WithSignedNumbers(const QString& markup) {
    static const QRegularExpression kTagOrSign(QStringLiteral(
        R"(<[^<>]*>|(?<![0-9A-Za-z+])\+(?=[0-9\x{06F0}-\x{06F9}])|(?<=[0-9\x{06F0}-\x{06F9}])%|)"
        R"((?<![0-9\x{06F0}-\x{06F9}.,])[0-9\x{06F0}-\x{06F9}][0-9\x{06F0}-\x{06F9}.,]*(?: +/ *| */ +)(?=[0-9\x{06F0}-\x{06F9}]))"));
    QString marked;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : kTagOrSign.globalMatch(markup)) {
        const QStringView found = match.capturedView();
        if (found.startsWith(u'<'))
            continue;
        marked += QStringView(markup).mid(copied, match.capturedStart() - copied);
        if (found == u"+")
            marked += u"+\u200F";
        else if (found == u"%")
            marked += u"\u200F%";
        else
            marked += kLeftToRightMark + found.toString() + kLeftToRightMark;
        copied = match.capturedEnd();
    }
    if (copied == 0)
        return markup;
    marked += QStringView(markup).mid(copied);
    return marked;
}

QString Shape(const QString& markup) {
    static const QRegularExpression kLeadingTags(QStringLiteral(R"(\A(?:<[^<>]*>)*+)"));
    QStringList lines = Engine::RichText::OutsideLiterals(markup, WithFarsiDigits).split(u'\n');
    for (QString& line : lines) {
        const qsizetype start = kLeadingTags.match(line).capturedEnd();
        if (!QStringView(line).mid(start).isRightToLeft() && std::ranges::any_of(std::as_const(line), IsRightToLeft))
            line.insert(start, kRightToLeftMark);
    }
    return lines.join(u'\n');
}

} // namespace UI::RightToLeft
