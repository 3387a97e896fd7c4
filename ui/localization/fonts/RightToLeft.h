#pragma once

#include <QString>

namespace UI::RightToLeft {

/// Prepares markup for a right-to-left language; joining and ordering the letters is left to the text layout.
/// Numbers take their Farsi digit forms, except in tags and in Latin words such as "12.3k". A line with a
/// right-to-left letter runs right to left even when it begins with a Latin name; a score keeps its order.
QString Shape(const QString& markup);

} // namespace UI::RightToLeft
