/*
 * Checks how CountryDatabase resolves a text to a country, what it logs on the way, and that its
 * list has no duplicate codes and no missing flags. The first test runs in stages on one database,
 * because region names can be found only after the game settings are in place.
 */
#include "app/countries/CountryDatabase.h"

#include "tests/support/driver/Driver.h"

#include <QFile>
#include <QQmlFile>

namespace App {
namespace {

using enum CountryDatabase::FallbackValue;

TEST(CountryDatabase, ResolvesCodesAndRegionNames) {
    Testing::LogWatch log;
    CountryDatabase database;
    EXPECT_EQ(database.FindByCode("", FallbackCountry)->Code, "INT");
    EXPECT_EQ(log.Count(""), 0);
    // The same name resolves to BRA further down, once the settings hold the region; until then
    // the Null fallback gives a null pointer.
    EXPECT_EQ(database.FindByCode("Brazil", Null), nullptr);

    auto settings = std::make_shared<Proto::Settings::GameSettings>();
    auto* region = settings->mutable_general()->add_regions();
    region->set_name("Brazil");
    region->set_code("BRA");
    database.GameSettingsInstance = settings;

    // Two-letter codes match in either case, as "td" shows, but three-letter codes and region
    // names must match exactly: "deu" and "brazil" both end at the fallback INT.
    const std::pair<const char*, const char*> cases[]{{"DEU", "DEU"},    {"DE", "DEU"},  {"td", "TCD"},
                                                      {"Brazil", "BRA"}, {"deu", "INT"}, {"QQ", "INT"},
                                                      {"brazil", "INT"}};
    for (const auto& [text, code] : cases)
        EXPECT_EQ(database.FindByCode(text, FallbackCountry)->Code, code) << text;
    log.Expect("is used but it is not recommended!");
    log.Expect("2 letter iso code \"QQ\" not recognized!");
    // Without its first letter the text fits both spellings of the name.
    log.Expect("razil\" not recognized! Fallback will be used...");
    EXPECT_THROW(CountryDatabase::GetFallbackCountry(CountryDatabase::FallbackValue(2)), std::out_of_range);
}

TEST(CountryDatabase, HoldsEveryCountryOnceWithItsFlag) {
    constexpr int kIsoCountries = 249;
    std::vector<const Country*> countries;
    CountryDatabase::GetCountries(countries);
    QSet<QString> codes;
    for (const Country* country : countries) {
        codes.insert(country->Code);
        // QFile cannot open a qrc URL, so the flag's address is first turned into a resource path.
        EXPECT_TRUE(QFile::exists(QQmlFile::urlToLocalFileOrQrc(country->SquareFlag))) << country->Code.toStdString();
    }
    EXPECT_EQ(codes.size(), countries.size());
    // At least 250 codes are required, more than the ISO countries alone would give.
    EXPECT_GT(codes.size(), kIsoCountries);
}

} // namespace
} // namespace App
