#include "ui/localization/format/Culture.h"

#include "platform/device/Cultures.h"
#include "ui/localization/LocalizationManager.h"

namespace UI::Culture {
namespace {

QLocale English() {
    return {QLocale::English, QLocale::UnitedStates};
}

} // namespace

QLocale ForLanguage(const QString& code) {
    // Numbers are formatted with ASCII digits in Arabic too; choosing digit forms is the labels' business.
    if (code == u"ar")
        return {QLocale::Arabic, QLocale::UnitedArabEmirates};
    return code == u"en" ? English() : Platform::Cultures::Find(code).value_or(English());
}

QLocale Current() {
    const LocalizationManager* manager = LocalizationManager::Find();
    return manager ? manager->currentCulture() : English();
}

QString ShortDatePattern(const QLocale& culture) {
    constexpr QChar kRightToLeftMark(0x200F);
    QString pattern = culture.dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(u"yyyy"))
        pattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    // Without the marks a date is one number to the text layout and keeps its order in any surroundings.
    return pattern.remove(kRightToLeftMark);
}

QString ShortTimePattern(const QLocale& culture) {
    return culture.timeFormat(QLocale::ShortFormat);
}

} // namespace UI::Culture
