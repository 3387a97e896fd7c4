/*
 * Covers the manager's own rules: where a term comes from, when a switch downloads and is
 * announced, what happens without a pack, and how a number picks one of several forms. Tests hand
 * the fixture's server small packs that replace the packed ones, then switch with Speak, which
 * sets the language and renders it.
 */
#include "tests/ui/localization/LocalizationFixture.h"

#include <climits>

namespace UI {
namespace {

using LocalizationManagerTest = LocalizationFixture;

TEST_F(LocalizationManagerTest, ATermFallsBackToEnglishAndThenToTheMarker) {
    // German's empty a.c and its a.d, which is a number and not a string, both give way to
    // English. An empty English term still counts as present.
    Start({{"en.json", R"({"a.b": "B", "a.c": "C", "a.d": "D", "a.empty": "", "misc.shortTimeFormat": "x"})"},
           {"de.json", R"({"a.b": "\u00dc {0}", "a.c": "", "a.d": 7})"}});
    Speak("German");

    EXPECT_EQ(lm->GetTerm("a.b", 3), "Ü 3");
    EXPECT_EQ(Term("a.c"), "C");
    EXPECT_EQ(Term("a.d"), "D");
    EXPECT_EQ(Term("a.empty"), "");
    EXPECT_TRUE(lm->ContainsTerm("a.empty"));
    EXPECT_FALSE(lm->ContainsTerm("A.b"));
    EXPECT_EQ(Term("A.b"), "□");
    log.Expect("Missing term (A.b)!!! Replaced as □");
    // The served English "x" must not override German's own format, although the served German
    // pack lacks the key.
    EXPECT_EQ(Term("misc.shortTimeFormat"), "HH:mm");
    EXPECT_EQ(Term("misc.dayMonthFormat"), "d. MMMM");
}

TEST_F(LocalizationManagerTest, ARenderDownloadsOnlyANewLanguageAndIsAnnouncedAFrameLater) {
    Start();
    QStringList announced;
    LocalizationManager::_onLanguageChange.Subscribe(lm, [&] { announced << lm->currentCulture().name(); });
    // Drops the downloads of the start, so that only those of the switches count.
    downloads = 0;

    Speak("German");
    EXPECT_TRUE(announced.isEmpty());
    Step();
    for (const char* language : {"German", "Klingon", "German"}) {
        Speak(language);
        Step();
    }
    // The repeated German is announced as well, and the unknown Klingon comes out as English.
    EXPECT_EQ(announced, QStringList({"de_DE", "de_DE", "en_US", "de_DE"}));
    EXPECT_EQ(downloads, 2);
}

TEST_F(LocalizationManagerTest, EnglishStandsInUnchangedForAMissingPack) {
    Start({{"iso_codes.csv", "en,English\nar_EG,Unreachable\narz,Egyptian"}, {"en.json", R"({"a.b": "ball"})"}},
          {{"a.b", {"ball", "football"}}});
    Speak("Egyptian");
    log.Expect("arz.json failed!");
    log.Expect("Fatal double error - file Locale/Tirn/arz.jsondoesn't exist! Switching to english.");

    EXPECT_EQ(lm->currentLanguage(), "en");
    EXPECT_FALSE(lm->IsRTL());
    // The replacement still holds after the fallback and is applied once; a second pass would give
    // "footfootball".
    EXPECT_EQ(Term("a.b"), "football");

    Speak("Unreachable");
    log.Expect("Request to change to unknown language ar_eg\tUnreachable");
    EXPECT_EQ(lm->currentLanguage(), "en");
}

TEST_F(LocalizationManagerTest, FormPickersChooseByNumber) {
    Start({{"de.json", R"({"misc.relativeTimeFuture.minutes": "a,b,c", "misc.suffixes": "a,,c",
                           "game.homeScreen.matchSubScreen.scoreBoard.liveBonus.reamingDays": "a, b,c"})"},
           {"ar.json", R"({"misc.suffixes": "a"})"}});
    // The position itself picks the form, not its last digit, so 21 gets the last form, "th".
    for (const auto& [position, suffix] :
         {std::pair{1, "st"}, {3, "rd"}, {9, "th"}, {21, "th"}, {0, "th"}, {INT_MIN, "th"}})
        EXPECT_EQ(lm->getPositionSuffix(position), suffix) << position;
    // Sunday answers to both 0 and Qt::Sunday, which is 7.
    EXPECT_EQ(lm->getDayOfWeek(0), "Sunday");
    EXPECT_EQ(lm->getDayOfWeek(Qt::Saturday), "Saturday");
    EXPECT_EQ(lm->getDayOfWeek(Qt::Sunday), "Sunday");

    Speak("German");
    for (const auto& [value, form] : {std::pair{1, "a"}, {0, "b"}, {2, "b"}, {7, "c"}, {INT_MIN, "c"}})
        EXPECT_EQ(lm->getRelTimeFutureSuffix(TimeUnits::Minute, value), form) << value;
    // An index outside the list takes the last form, and the blank in " b" is kept.
    for (const auto& [index, form] : {std::pair{0, "a"}, {1, " b"}, {3, "c"}, {-1, "c"}})
        EXPECT_EQ(lm->getDayPlurals(index), form) << index;
    EXPECT_EQ(lm->getPositionSuffix(2), "");
    // Positions from 4 on need a fourth form, which "a,,c" lacks; the empty second form above is a
    // valid answer.
    EXPECT_EQ(lm->getPositionSuffix(4), "□");

    Speak("Arabic");
    EXPECT_EQ(lm->getPositionSuffix(1), "□");
}

} // namespace
} // namespace UI
