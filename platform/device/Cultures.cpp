/*
 * Answers questions about languages and regions from Qt's locale data and, for day patterns and
 * three-letter region codes, from ICU. The functions do not depend on each other, and the pattern
 * cache is their only state. Unknown input ends in an empty optional, a fallback or an exception,
 * depending on the function.
 */
#include "platform/device/Cultures.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <QHash>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Platform::Cultures {

std::optional<QLocale> Find(const QString& name) {
    const QLocale culture(name);
    // Qt answers a name it cannot match with the C locale, so that language stands for "not
    // found".
    return culture.language() == QLocale::C ? std::nullopt : std::optional(culture);
}

namespace {

QString MakeMonthDayPattern(const QLocale& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(culture.name().toLatin1().constData()), status));
    const icu::UnicodeString pattern = generator ? generator->getBestPattern(u"MMMMd", status) : icu::UnicodeString();
    // ICU keeps an earlier failure in `status`, so one check covers both calls.
    if (U_FAILURE(status))
        return "MMMM d";

    // Qt has no letter for a month's stand-alone form.
    return QString::fromUtf16(pattern.getBuffer(), pattern.length()).replace("LLLL", "MMMM");
}

} // namespace

QString MonthDayPattern(const QLocale& culture) {
    // ICU takes milliseconds to make its generator, and a list of days asks once a day.
    static std::mutex mutex;
    static QHash<QString, QString> patterns;
    const QString name = culture.name();
    const std::lock_guard lock(mutex);
    if (const auto known = patterns.constFind(name); known != patterns.cend())
        return *known;
    // Made under the lock, so threads that ask for the same new culture at once build its pattern
    // only once.
    return *patterns.insert(name, MakeMonthDayPattern(culture));
}

QString SystemLanguageName() {
    // An empty list gives an empty name and so the C locale, which is reported as English.
    const QLocale system(QLocale::system().uiLanguages().value(0));
    return QLocale::languageToString(system.language() == QLocale::C ? QLocale::English : system.language());
}

QString ToAlpha3(const QString& alpha2) {
    const QByteArray code = alpha2.toUpper().toLatin1();
    QString alpha3 = QString::fromLatin1(icu::Locale("und", code.constData()).getISO3Country());
    // "de" becomes "DE" and then "DEU". The length check refuses longer input that ICU might still
    // resolve.
    if (code.size() != 2 || alpha3.isEmpty())
        throw std::invalid_argument("No region has the code \"" + alpha2.toStdString() + "\".");
    return alpha3;
}

} // namespace Platform::Cultures
