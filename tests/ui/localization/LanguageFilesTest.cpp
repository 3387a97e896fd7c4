/*
 * Checks how the language list and the term packs are read, and what serves when the server fails
 * or sends nonsense. The CSV tests call the reader directly; the others let the fixture's server
 * answer the manager's requests by file name and then look at the languages, terms and log. The
 * download counter runs on through a whole test, even when the server is replaced, so its expected
 * values add up.
 */
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/files/CSV2.h"
#include "ui/localization/files/IsoCodes.h"

#include <QElapsedTimer>

namespace UI {
namespace {

using LanguageFilesTest = LocalizationFixture;

TEST(Csv, ReadsRecordsInOrder) {
    Testing::LogWatch log;
    // A doubled quote gives one quote even in an unquoted field, blanks around a field are kept,
    // and blank lines are skipped. The first record of a repeated key wins.
    const std::pair<QString, QList<CSV2::Record>> cases[]{
        {"en,English\nde,German", {{"en", "English"}, {"de", "German"}}},
        {"en,English\r\n\r\nde,German\r\n", {{"en", "English"}, {"de", "German"}}},
        {"pt,\"Portuguese,\nBrazil\"", {{"pt", "Portuguese,\nBrazil"}}},
        {"a,\"\"\nb,x\"\"y\n c , d ", {{"a", "\""}, {"b", "x\"y"}, {" c ", " d "}}},
        {"en,English\nen,Other", {{"en", "English"}}},
        {"en,", {{"en", ""}}},
        {"", {}},
    };
    for (const auto& [text, records] : cases)
        EXPECT_EQ(CSV2::Read(text), records) << text.toStdString();
    log.Expect("Repeating keys!");
    EXPECT_EQ(log.Count("Repeating keys!"), 1);

    EXPECT_THAT([] { CSV2::Read("en,English,x"); },
                testing::ThrowsMessage<std::runtime_error>("Wrong CSV language file format! Too much columns!"));
    // A record with too few columns throws as well, so no half-read list is returned.
    EXPECT_THROW(CSV2::Read("en,English\nde"), std::runtime_error);
}

TEST_F(LanguageFilesTest, TheServersListServesWithoutItsUnsafeCodes) {
    // The list starts with a UTF-8 byte order mark, which must not become part of the first code.
    // A code also names the pack's file, so one with path or query characters is dropped.
    Start({{"iso_codes.csv", "\xEF\xBB\xBFuk,Ukrainian\n../x,Up\nd?e,Query\nx,Short\nen,English\nus,English\n"}});
    log.Expect("\"../x\" is not valid");
    log.Allow("is dropped");

    EXPECT_EQ(lm->getAvailableLanguages(), QStringList({"uk", "en"}));
    EXPECT_EQ(IsoCodes::GetName("UK"), "Ukrainian");
    EXPECT_EQ(IsoCodes::GetName("de"), "Unknown");
    // Codes are found in either case, names only as written; an unknown name gives "en".
    EXPECT_EQ(IsoCodes::GetCode("Ukrainian"), "uk");
    EXPECT_EQ(IsoCodes::GetCode("ukrainian"), "en");
}

TEST_F(LanguageFilesTest, ThePackedFilesServeInBoundedTimeWhateverTheServerDoes) {
    constexpr qint64 kLongestStartMilliseconds = 9000;
    log.Expect("iso_codes.csv failed! Local csv will be used. Exception: ");
    log.Expect("json failed! Local json will be used. Exception: ");
    // Some answers are well formed but useless: "de,German" is a proper record in a list without
    // English, and "[1]" is JSON but no object. The packed languages and terms have to serve all
    // the same.
    for (const char* answer : {kNotFound, kNoAnswer, kSlowAnswer, "", "<html>a,b,c</html>", "\xFF\xFE\x01", "de,German",
                               "[1]", R"({"error": "no, not here"})"}) {
        SCOPED_TRACE(answer);
        QElapsedTimer timer;
        timer.start();
        Start({{"iso_codes.csv", answer}, {"en.json", answer}, {"de.json", answer}});
        Speak("German");
        // The limit covers the start and the switch to German together, not a single request.
        EXPECT_LT(timer.elapsed(), kLongestStartMilliseconds);
        EXPECT_EQ(lm->getAvailableLanguages(), QStringList({"en", "de", "ar"}));
        EXPECT_EQ(Term("misc.cancel"), "Abbrechen");
        Speak("English");
        EXPECT_EQ(Term("misc.cancel"), "Cancel");
    }
}

TEST_F(LanguageFilesTest, APrefetchServesTheFirstLoadAloneAndFailsAsADownloadDoes) {
    StartServer({{"en.json", R"({"misc.cancel": "Fetched early"})"}});
    {
        const auto prefetch = LocalizationManager::PrefetchPacks(ServerSettings());
        LoadPacks();
        // The two downloads are the list and the English pack. The next load cannot use the
        // prefetch again and makes two of its own.
        EXPECT_EQ(downloads, 2);
        EXPECT_EQ(Term("misc.cancel"), "Fetched early");
        LoadPacks();
        EXPECT_EQ(downloads, 4);
    }

    StartServer({{"iso_codes.csv", kNotFound}, {"en.json", kNotFound}});
    log.Expect("iso_codes.csv failed! Local csv will be used. Exception: HTTP status 404");
    log.Expect("en.json failed! Local json will be used. Exception: HTTP status 404");
    const auto prefetch = LocalizationManager::PrefetchPacks(ServerSettings());
    LoadPacks();
    // Only two more downloads: the load takes over the prefetch's failure and does not ask again.
    EXPECT_EQ(downloads, 6);
    EXPECT_EQ(Term("misc.cancel"), "Cancel");
}

TEST_F(LanguageFilesTest, EachEditionPacksItsSportsWording) {
    using enum Config::GameType;
    log.Allow("will be used");
    Start();
    for (const auto& [edition, floor] : {std::pair{Tirn, "Phase"}, {Talsena, "Inning"}, {Drovaline, "Shift"}}) {
        // The edition is chosen before the load, which takes its packed files from it.
        Config::GameConfig::SelectEdition(edition);
        lm->GetAllLanguagePacks({.LocalizationServerUrl = "http://127.0.0.1:1/"});
        EXPECT_EQ(Term("misc.floor"), floor);
    }
}

} // namespace
} // namespace UI
