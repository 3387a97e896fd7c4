/*
 * Pins the exact text that the formatters make of numbers, times, matches and sprites, and the
 * values that the parsers read back. Tests that need no terms call the static functions directly,
 * while those whose text depends on the language use the fixture, where Start loads the packs and
 * has to come before Speak. Most tests walk a table of inputs and expected results, so a new case
 * is a new row. Parsers report refused text as nullopt, which keeps it apart from a real zero.
 */
#include "engine/time/WallClock.h"
#include "engine/widgets/Fonts.h"
#include "engine/widgets/RichText.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/format/MatchUtil.h"
#include "ui/localization/format/Numbers.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/localization/format/SpritesInText.h"
#include "ui/localization/format/Times.h"
#include "ui/localization/format/Util.h"

#include <climits>
#include <cmath>

namespace UI {
namespace {

using FormattingTest = LocalizationFixture;

TEST(Placeholders, AreFilledOnceAndNeverFail) {
    // Filled text is not scanned again: the argument "{1}" comes out as it is, where a second pass
    // would turn it into 7.
    EXPECT_EQ(Format("{1} {0} {1}", "{1}", 7), "7 {1} 7");
    // A width is a minimum and the sign does not count towards it, so 123 stays whole and -5
    // becomes -05. Only N0 groups thousands; the bare {3} does not.
    EXPECT_EQ(Format("{0:D2}:{1:00} {2:D2} {3:N0} {3}", 4, 123, -5, 1250), "04:123 -05 1,250 1250");
    EXPECT_EQ(Format("{0} {1:F3} {2:N0}", 2.5, 2.0F / 3, 1249.6), "2.5 0.667 1,250");
    // Doubled braces give single ones. Whatever cannot be filled stays as written: an index
    // without an argument, a name, a huge width, an unclosed brace.
    EXPECT_EQ(Format("{{0}} {1} {x} {0:D999999999} { } {0", 1), "{0} {1} {x} {0:D999999999} { } {0");

    // The tag in the pattern acts as markup, while the one in the argument is shown as text, so an
    // argument cannot restyle its surroundings.
    const QString markup = Format("<b>{0}", std::string("<size=400>Eve"));
    EXPECT_EQ(Engine::RichText::Parse(markup).text, "<size=400>Eve");
}

TEST(Numbers, ShortFormKeepsThreeDigits) {
    // Rounding comes before the choice of unit: 999500 is 999.5k, which would round to 1000k and
    // so moves up to 1M. Trailing zeros go, so 9995 gives 10k rather than 10.0k. P is the last
    // unit, and beyond it the number grows in groups instead of keeping three digits.
    const std::pair<const char*, const char*> cases[]{
        {"0", "0"},
        {"999", "999"},
        {"1000", "1k"},
        {"1005", "1.01k"},
        {"1500", "1.5k"},
        {"9995", "10k"},
        {"12345", "12.3k"},
        {"99950", "100k"},
        {"123456", "123k"},
        {"999499", "999k"},
        {"999500", "1M"},
        {"1234567", "1.23M"},
        {"-2500", "-2.5k"},
        {"-2147483648", "-2.15G"},
        {"999999999999999999", "1,000P"},
        {"1234567000000000000000000000000000000", "1,234,567,000,000,000,000,000P"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(SiNumberFormatter::ToSiFormat(mpz_class(value)), text);
    EXPECT_EQ(SiNumberFormatter::ToSiFormat(1500, QLocale("de")), "1,5k");
}

TEST(Numbers, ReadOnlyDecimalText) {
    // A leading zero does not mean octal: 010 is ten, not eight.
    EXPECT_EQ(Numbers::ParseBig(std::string(" +010 ")), 10);
    EXPECT_EQ(Numbers::N0(*Numbers::ParseBig("-123456789012345678901")), "-123,456,789,012,345,678,901");
    // Digits of other scripts are refused, and so is a text of 5000 digits, although the 21 digits
    // above pass the 64-bit range and are read.
    for (const QString& text : QStringList{"", "-", "1 2", "0x10", "1.5", "1e3", "٣", QString(5000, '9')})
        EXPECT_EQ(Numbers::ParseBig(text), std::nullopt) << text.toStdString();
    EXPECT_EQ(Numbers::ParseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(Numbers::ParseInt("2147483648"), std::nullopt);

    // Both numbers lie beyond the range of a double, so converting each before dividing would lose
    // the ratio of 1 to 4.
    EXPECT_EQ(Numbers::Share(mpz_class(1) << 2000, mpz_class(1) << 2002), 0.25);
    EXPECT_EQ(Numbers::Share(5, 0), 0.0);
}

TEST(Times, ReadTheCommonFormsAsUtc) {
    const QDateTime instant(QDate(2026, 5, 20), QTime(14, 3, 7), Qt::UTC);
    // An offset is taken off to reach UTC: 16:33:07 at +02:30 and 09:03:07 at -0500 are both
    // 14:03:07. Without an offset the text already counts as UTC. Slashes after a leading month
    // mean month first, dots mean day first.
    for (const char* text : {"2026-05-20T14:03:07", " 2026-05-20 14:03:07Z", "2026-05-20T16:33:07.0000000+02:30",
                             "2026/5/20 09:03:07 -0500 CDT", "05/20/2026 14:03:07", "5/20/2026 2:03:07 PM",
                             "20.05.2026 14:03:07", "Wed, 20 May 2026 14:03:07 GMT", "May 20, 2026 2:03:07 pm"})
        EXPECT_EQ(Times::Parse(text), instant) << text;
    EXPECT_EQ(Times::Parse("2026-05-20"), instant.date().startOfDay(Qt::UTC));
    EXPECT_EQ(Times::Parse("5/20/2026 12:00 AM"), instant.date().startOfDay(Qt::UTC));
    EXPECT_EQ(Times::Parse(Times::ToText(instant.addMSecs(50))), instant.addMSecs(50));

    // One bad part refuses the whole text, be it a day the calendar lacks, hour 25 or words after
    // a good time.
    for (const char* text : {"", "soon", "1779285787", "2026-02-30", "0000-01-01", "2026-05-20T25:00", "20 Foo 2026",
                             "2026-05-20T14:03+99:00", "2026-05-20T14:03 and more"})
        EXPECT_EQ(Times::Parse(text), std::nullopt) << text;
}

TEST(Times, CountDownToZero) {
    // The fraction is cut, not rounded: 161 seconds are 2 minutes and 41 seconds.
    EXPECT_EQ(Times::MinutesSeconds(161.9), "02:41");
    EXPECT_EQ(Times::MinutesSeconds(-3), "00:00");
    EXPECT_EQ(Times::MinutesSeconds(NAN), "00:00");
    // Hours run on past 24 because this form has no place for days.
    EXPECT_EQ(Times::HoursMinutesSeconds(28 * 3600 + 729), "28:12:09");
    EXPECT_GT(TimeSpan::FromSeconds(INFINITY).days, 0);
}

TEST_F(FormattingTest, RelativeTimeChoosesItsUnit) {
    constexpr double kHour = 3600;
    constexpr double kDay = 24 * kHour;
    Start();
    const QDateTime now(QDate(2031, 1, 15), QTime(12, 0));
    // The offsets below count from this moment, so the clock has to be held before the first call.
    Engine::WallClock::Hold(now);
    // Units are cut down: 60 - kDay is 23 hours and 59 minutes back and reads as 23 hours. At 73
    // hours back, or 10.75 days ahead, the date takes over.
    const std::pair<double, const char*> cases[]{
        {0, "0 seconds ago"},
        {-1, "1 second ago"},
        {-60, "1 minute ago"},
        {60 - kDay, "23 hours ago"},
        {-25 * kHour, "yesterday"},
        {-49 * kHour, "2 days ago"},
        {-73 * kHour, "1/12/2031 at 11:00 AM"},
        {59, "59 seconds"},
        {23 * kHour, "23 hours"},
        {1.4 * kDay, "tomorrow"},
        {1.5 * kDay, "1 day"},
        {2.7 * kDay, "2 days"},
        {10.5 * kDay, "10 days"},
        {10.75 * kDay, "1/26/2031 at 6:00 AM"},
    };
    // addSecs takes whole seconds, and rounding keeps a product such as 1.4 * kDay from losing one
    // to floating point.
    for (const auto& [offset, text] : cases)
        EXPECT_EQ(Util::ToRelativeTime(now.addSecs(std::lround(offset))), text);

    EXPECT_EQ(MatchUtil::GetDateFromSeasonDay(3, 5), QDate(2031, 1, 13));
    EXPECT_EQ(MatchUtil::GetDateFromSeasonDay(18, 40), QDate(2031, 1, 16));
}

TEST_F(FormattingTest, FormatsFollowTheLanguage) {
    Start();
    const QDateTime instant(QDate(2031, 3, 9), QTime(18, 5, 7));
    // The parts follow the order of the list in the loop. 0.0625 lies exactly between two results
    // and goes up to 0.063.
    const std::pair<const char*, const char*> cases[]{
        {"English", "1,250|12.3k|0.063|March 9|3/9/2031 6:05:07 PM|Yesterday"},
        {"German", "1.250|12,3k|0,063|9. März|09.03.2031 18:05:07|Gestern"},
        {"Arabic", "1,250|12.3k|0.063|9 مارس|9/3/2031 6:05:07 م|أمس"},
    };
    for (const auto& [language, expected] : cases) {
        Speak(language);
        const QStringList texts{
            Numbers::N0(1250),         Util::ShortenBigNumber(12345),
            Numbers::Fixed(0.0625, 3), Times::DayMonth(instant),
            Times::General(instant),   Util::FirstLetterToUpper(Term("misc.relativeTimePast.yesterday"))};
        EXPECT_EQ(texts.join('|'), expected);
    }
}

TEST_F(FormattingTest, TimeLeftTakesItsTwoLargestUnitsInTheLanguage) {
    constexpr double kHour = 3600;
    Start();
    // 53 hours and 2430 seconds are 2 days, 5 hours and 40.5 minutes, of which the two largest
    // units stay. Exactly 24 hours is 1d 0h in marks but still 24 hours in words.
    const std::pair<const char*, const char*> cases[]{
        {"English", "2d 5h|5h 40m|Finished|Finished|2 days 5 hours|1 hour 1 minute|03h 05m|1d 0h|24 hours 0 minutes"},
        {"German", "2d 5h|5h 40m|Beendet|Beendet|2 Tage 5 Stunden|1 Stunde 1 Minute|03h 05m|1d 0h|"
                   "24 Stunden 0 Minuten"},
        {"Arabic", "2d 5h|5h 40m|انتهى|انتهى|۲ يوم ۵ ساعات|۱ ساعة ۱ دقيقة|03h 05m|1d 0h|۲۴ ساعة ۰ دقيقة"},
    };
    for (const auto& [language, expected] : cases) {
        Speak(language);
        const QStringList texts{Times::Left(TimeSpan::FromSeconds(53 * kHour + 2430)),
                                Times::Left(TimeSpan::FromSeconds(5 * kHour + 2430)),
                                Times::Left(TimeSpan::FromSeconds(0)),
                                Times::Left(TimeSpan::FromSeconds(-100 * kHour), Times::Units::Words),
                                Times::Left(TimeSpan::FromSeconds(53 * kHour + 2430), Times::Units::Words),
                                Times::Left(TimeSpan::FromSeconds(kHour + 61), Times::Units::Words),
                                Times::HoursMinutesMarks(TimeSpan::FromSeconds(3 * kHour + 330)),
                                Times::Left(TimeSpan::FromSeconds(24 * kHour)),
                                Times::Left(TimeSpan::FromSeconds(24 * kHour), Times::Units::Words)};
        // As a label draws them: Arabic numbers take their own digits, but not those joined to the short Latin marks.
        EXPECT_EQ(Engine::Fonts::WithDigitForms(texts.join('|')), expected);
    }
}

TEST_F(FormattingTest, EveryKindOfMatchAndTrophyHasAName) {
    Start();
    // The loop goes one past the last value, so a number outside the enum has to get an existing
    // term too.
    for (int type = Proto::Match::MatchType_MIN; type <= Proto::Match::MatchType_MAX + 1; ++type)
        EXPECT_TRUE(lm->ContainsTerm(MatchUtil::GetMatchTypeTermId(Proto::Match::MatchType(type)))) << type;
    for (int type = int(TrophyType::SuperCup); type <= int(TrophyType::League); ++type)
        EXPECT_TRUE(lm->ContainsTerm(MatchUtil::GetMatchTypeTermId(TrophyType(type)))) << type;
    EXPECT_EQ(MatchUtil::GetMatchTypeTermId(Proto::Match::WORLD_CUP), "misc.worldCup");
}

TEST(PowerBar, ShowsTheAwaySidesShare) {
    // The share is away / (home + away), as in 1 / 4 for 3 to 1. Without points it is half, a
    // negative score counts as zero, and the last row has a sum that does not fit an int.
    const std::tuple<int, int, float> cases[]{{0, 0, 0.5F},  {0, 5, 1.0F},  {5, 0, 0.0F},
                                              {3, 1, 0.25F}, {-5, 5, 1.0F}, {INT_MAX, INT_MAX, 0.5F}};
    for (const auto& [home, away, share] : cases)
        EXPECT_EQ(MatchUtil::CalculateProgressForInning(home, away), share) << home << ':' << away;
}

TEST(Sprites, CarryTheEditionsIconAndEightColourDigits) {
    // Init comes before Get because the power icon's name depends on the edition.
    SpritesInText::Init(Config::GameConfig::GetSettings(Config::GameType::Drovaline));
    EXPECT_EQ(SpritesInText::Get(TxtSprite::Power), "<sprite=\"DrovalinePowerIcon\" index=0 color=#FFFFFFFF>");
    EXPECT_EQ(SpritesInText::Get(TxtSprite::Gem, 0x000A00FF), "<sprite=\"GemIconShop\" index=0 color=#000A00FF>");
}

} // namespace
} // namespace UI
