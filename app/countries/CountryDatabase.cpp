/*
 * Builds the list of countries from the flag files on disk and answers lookups by code or region
 * name from it. The list is loaded at the first use and then shared by all callers, with the
 * fallback entry in front. A lookup first brings its text to a three-letter code, going by the
 * text's length, and then searches the list for that code; where either step finds nothing, the
 * caller's FallbackValue decides between the "INT" entry and null.
 */
#include "app/countries/CountryDatabase.h"

#include "engine/Log.h"
#include "platform/device/Cultures.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace App {
namespace {

constexpr auto kFlagFolder = "/usr/share/iso-flags-svg/country-squared";
constexpr qsizetype kAlpha2Length = 2;
constexpr qsizetype kAlpha3Length = 3;

std::vector<Country> LoadCountries() {
    // Sorts by name as it fills, and as a multimap keeps entries whose names are equal.
    std::multimap<QString, Country> byName;
    // Matches two-character base names such as "de.svg"; without the folder, just the fallback
    // entry remains.
    for (const QFileInfo& file : QDir(kFlagFolder).entryInfoList({"??.svg"})) {
        const QUrl flag = QUrl::fromLocalFile(file.filePath());
        const QString name = QLocale::territoryToString(QLocale::codeToTerritory(file.baseName()));
        try {
            byName.emplace(name, Country{Platform::Cultures::ToAlpha3(file.baseName()), flag, flag});
        } catch (const std::invalid_argument&) {
            continue; // The folder also holds flags of what is no country.
        }
    }

    const QUrl international("qrc:/qml/Pitchhaven/App/countries/international.svg");
    std::vector<Country> countries{{"INT", international, international}};
    for (auto& [name, country] : byName)
        countries.push_back(std::move(country));
    return countries;
}

const std::vector<Country>& Countries() {
    // Initialised once, even with several threads calling, and never changed, so pointers into it
    // stay valid.
    static const std::vector<Country> countries = LoadCountries();
    return countries;
}

std::optional<QString> FromAlpha2(const QString& code) {
    Engine::Log::Warning("2 letter iso code \"{0}\" is used but it is not recommended!", code);
    try {
        return Platform::Cultures::ToAlpha3(code);
    } catch (const std::invalid_argument& failure) {
        Engine::Log::Error("2 letter iso code \"{0}\" not recognized! Fallback will be used... \\tException: {1}", code,
                           failure.what());
        return std::nullopt;
    }
}

std::optional<QString> FromRegionName(const QString& name, const Proto::Settings::GameSettings* settings) {
    if (settings) {
        const auto& regions = settings->general().regions();
        const auto region = std::ranges::find(regions, name.toStdString(), &Proto::Settings::CountryRegion::name);
        if (region != regions.end())
            return QString::fromStdString(region->code());
    }
    Engine::Log::Error("Region name \"{0}\" not recognized! Fallback will be used... \\tException: {1}", name,
                       settings ? "No region has this name." : "The game settings have not arrived.");
    return std::nullopt;
}

} // namespace

const Country* CountryDatabase::FindByCode(const QString& code, FallbackValue fallback) const {
    const std::optional<QString> iso3 = TryConvertToISO3(code, GameSettingsInstance.get());
    // The comparison is exact, so "deu" does not find an entry "DEU".
    const auto country = std::ranges::find(Countries(), iso3.value_or(QString()), &Country::Code);
    return country != Countries().end() ? &*country : GetFallbackCountry(fallback);
}

void CountryDatabase::GetCountries(std::vector<const Country*>& countries) {
    for (const Country& country : Countries())
        countries.push_back(&country);
}

const Country& CountryDatabase::FallbackCountry() {
    return Countries().front();
}

const Country* CountryDatabase::GetFallbackCountry(FallbackValue fallback) {
    switch (fallback) {
    case FallbackValue::FallbackCountry:
        return &FallbackCountry();
    case FallbackValue::Null:
        return nullptr;
    }
    throw std::out_of_range("FallbackValue." + std::to_string(static_cast<int>(fallback)) + " not recognized!");
}

std::optional<QString> CountryDatabase::TryConvertToISO3(const QString& code,
                                                         const Proto::Settings::GameSettings* settings) {
    if (code.isEmpty())
        return std::nullopt;
    // Any three-character text passes unchecked: "XYZ" is returned as it is, and FindByCode falls
    // back unless an entry has that code.
    if (code.size() == kAlpha3Length)
        return code;
    // So "DE" goes to FromAlpha2, while "Bavaria", like every other length, is looked up as a
    // region name.
    return code.size() == kAlpha2Length ? FromAlpha2(code) : FromRegionName(code, settings);
}

} // namespace App
