#include "ui/localization/files/IsoCodes.h"

#include "engine/Log.h"
#include "ui/localization/files/CSV2.h"
#include "ui/localization/files/LanguageFiles.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace UI::IsoCodes {
namespace {

constexpr auto kListFile = "iso_codes.csv";

struct Language {
    QString code;
    QString name;

    bool operator==(const Language&) const = default;
};

QList<Language> languageToIso;

/// A code becomes part of a path and of an address.
bool IsSafe(const QString& code) {
    static const QRegularExpression kCode(QStringLiteral(R"(\A[A-Za-z0-9_-]{2,}\z)"));
    return kCode.match(code).hasMatch();
}

QList<Language> Parse(const QString& text) {
    QList<Language> languages;
    QSet<QString> names;
    for (const auto& [code, name] : CSV2::Read(text)) {
        if (!IsSafe(code)) {
            Engine::Log::Warning("Language code \"{0}\" is not valid and is dropped.", code);
        } else if (names.contains(name)) {
            Engine::Log::Warning("Language name \"{0}\" is repeated; code \"{1}\" is dropped.", name, code);
        } else {
            names.insert(name);
            languages.append({code, name});
        }
    }
    if (!languages.contains(Language{kEnglishCode, kEnglishName}))
        throw std::runtime_error("The language list does not hold English.");
    return languages;
}

} // namespace

QString ListAddress(const QString& serverFolder) {
    return serverFolder + kListFile;
}

void Load(const QString& serverFolder) {
    const QString address = ListAddress(serverFolder);
    try {
        languageToIso = Parse(LanguageFiles::Download(address));
    } catch (const std::exception& failure) {
        Engine::Log::Error("Download from {0} failed! Local csv will be used. Exception: {1}", address, failure.what());
        languageToIso = Parse(LanguageFiles::ReadPacked(LanguageFiles::PackedPath(kListFile)));
    }
}

QString GetCode(const QString& name) {
    const auto found = std::ranges::find(std::as_const(languageToIso), name, &Language::name);
    return found != languageToIso.cend() ? found->code : kEnglishCode;
}

QString GetName(const QString& code) {
    const auto found = std::ranges::find(std::as_const(languageToIso), code.toLower(), &Language::code);
    return found != languageToIso.cend() ? found->name : QStringLiteral("Unknown");
}

QStringList GetIsos() {
    QStringList codes;
    for (const Language& language : std::as_const(languageToIso))
        codes.append(language.code);
    return codes;
}

} // namespace UI::IsoCodes
