#pragma once

#include "engine/widgets/Fonts.h"

#include <QRegularExpression>
#include <QTextLayout>

namespace Testing {

/// Whether a right-to-left line lays the first digit of `drawn` out left of its last one, as in "85/100".
inline bool FirstNumberStandsLeft(const QString& drawn) {
    static const QRegularExpression kDigit(QStringLiteral("[0-9\\x{06F0}-\\x{06F9}]"));
    QTextLayout layout(drawn, Engine::Fonts::font({}, 40, QFont::Normal));
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.cursorToX(int(drawn.indexOf(kDigit))) < line.cursorToX(int(drawn.lastIndexOf(kDigit)));
}

} // namespace Testing
