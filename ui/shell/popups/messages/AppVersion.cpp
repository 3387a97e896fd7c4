/*
 * Turns dotted version text into numbers that can be compared, and back into a shorter text for
 * display.
 */
#include "ui/shell/popups/messages/AppVersion.h"

#include "engine/Text.h"
#include "ui/localization/format/Numbers.h"

#include <QStringList>

#include <stdexcept>

namespace UI::Popup {

namespace {

constexpr qsizetype kFewestParts = 2;
constexpr qsizetype kMostParts = 4;
constexpr qsizetype kShownParts = 3;

} // namespace

AppVersion AppVersion::Parse(const QString& text) {
    AppVersion version;
    for (const QString& part : text.split('.'))
        version.parts.push_back(Numbers::ParseInt(part).value_or(-1));

    const qsizetype count = std::ssize(version.parts);
    if (count < kFewestParts || count > kMostParts || std::ranges::min(version.parts) < 0)
        throw std::invalid_argument(fmt::format("\"{0}\" is not a version", text));
    return version;
}

QString AppVersion::ToText() const {
    QStringList texts;
    for (const int part : parts)
        texts.append(QString::number(part));
    return texts.mid(0, kShownParts).join('.');
}

} // namespace UI::Popup
