#pragma once

#include <QString>

namespace UI::RightToLeft {

/// Numbers such as "1,250", "12.3k" and "x5" take their Farsi forms; tags, Latin names and codes keep their digits.
QString WithFarsiDigits(const QString& markup);

/// Keeps a sign before its number and a per cent sign after it on a right-to-left line, where the layout would set
/// both on the left-to-right side of the digits. A counter such as "85 / 100" keeps its numbers in the order of
/// "85/100", which the layout gives every count and its limit, blanks or none.
QString WithSignedNumbers(const QString& markup);

/// Prepares markup for a right-to-left language; joining and ordering the letters is left to the text layout.
/// Numbers take their Farsi forms, but for what a player wrote. A line with a right-to-left letter runs right to left
/// even when it begins with a Latin name; a score keeps its order.
QString Shape(const QString& markup);

} // namespace UI::RightToLeft
