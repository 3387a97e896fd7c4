#include "ui/localization/fonts/RightToLeft.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace UI::RightToLeft {
namespace {

constexpr char16_t kFarsiZero = 0x06F0;
constexpr QChar kRightToLeftMark(0x200F);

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

QString Shape(const QString& markup) {
    static const QRegularExpression kLeadingTags(QStringLiteral(R"(\A(?:<[^<>]*>)*+)"));
    QStringList lines = WithFarsiDigits(markup).split(u'\n');
    for (QString& line : lines) {
        const qsizetype start = kLeadingTags.match(line).capturedEnd();
        if (!QStringView(line).mid(start).isRightToLeft() && std::ranges::any_of(std::as_const(line), IsRightToLeft))
            line.insert(start, kRightToLeftMark);
    }
    return lines.join(u'\n');
}

} // namespace UI::RightToLeft
