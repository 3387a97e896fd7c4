/*
 * Checks what labels show once terms, typefaces and digits meet: keyed, passive and bound labels,
 * copies of other labels, and the shaping of right-to-left text. The fixture tests build small QML
 * scenes, switch the language and read the labels back, with Step where a change needs a frame to
 * arrive. The right-to-left tests call the shaping functions directly and compare the exact
 * characters, invisible direction marks included.
 */
#include "ui/localization/LocalizedText.h"

#include "engine/widgets/Fonts.h"
#include "engine/widgets/Label.h"
#include "tests/support/LineOrder.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/fonts/RightToLeft.h"
#include "ui/localization/format/SpritesInText.h"
#include "ui/localization/format/Times.h"

#include <QFontDatabase>

namespace UI {
namespace {

using LocalizedTextTest = LocalizationFixture;
using Engine::Label;

TEST_F(LocalizedTextTest, LabelsAndBindingsFollowTheLanguage) {
    Start();
    Speak("English");
    Make(R"(Column {
        Label { objectName: "Active"; weight: Font.DemiBold; LocalizedText { key: "misc.cancel" } }
        Label { objectName: "Passive"; text: "3 : 2"; LocalizedText { role: LocalizedText.Passive } }
        Label { objectName: "Hidden"; LocalizedText { key: "misc.cancel" } }
        Label { objectName: "Bound"; text: Terms.t("misc.cancel") }
    })");
    EXPECT_EQ(Text("Active"), "Cancel");
    Step();
    Label* hidden = Get<Label>("Hidden");
    Engine::SetActive(hidden, false);

    Speak("Arabic");
    // The inactive label is absent from the list. The passive one keeps its text but takes the
    // language's digits.
    EXPECT_EQ(Texts(), QStringList({"إلغاء", "۳ : ۲", "إلغاء"}));
    EXPECT_EQ(Get<Label>("Active")->FontFamily(), "Noto Sans Arabic");
    EXPECT_EQ(Get<Label>("Active")->Weight(), QFont::DemiBold);
    EXPECT_EQ(Engine::Fonts::DefaultFamily(), "Noto Sans Arabic");
    // A label that was inactive during the switch has to show the new language once it is active
    // again.
    Engine::SetActive(hidden, true);
    EXPECT_EQ(hidden->Text(), "إلغاء");

    Get<LocalizedText>("Active")->dontChangeFont = true;
    Speak("German");
    EXPECT_EQ(Texts(), QStringList({"Abbrechen", "3 : 2", "Abbrechen", "Abbrechen"}));
    // With dontChangeFont the switch to German changes the words but leaves the Arabic typeface.
    EXPECT_EQ(Get<Label>("Active")->FontFamily(), "Noto Sans Arabic");
    // A label with a key does not take the given text, but the call still brings it the current
    // typeface.
    Get<LocalizedText>("Active")->SetText("ignored");
    EXPECT_EQ(Text("Active"), "Abbrechen");
    EXPECT_EQ(Get<Label>("Active")->FontFamily(), "League Spartan");
}

TEST_F(LocalizedTextTest, ASwitchTellsTheLabelsOnceThatTheLookChanged) {
    Start();
    Speak("English");
    // The Fonts instance outlives this test, so the connection is tied to a local object;
    // otherwise a later signal would write to a counter that is gone.
    const QObject listening;
    int notices = 0;
    QObject::connect(&Engine::Fonts::Instance(), &Engine::Fonts::changed, &listening, [&notices] { ++notices; });
    // Arabic brings its own family, digits and number marks; German takes all three back; English shares German's.
    const std::pair<const char*, int> switches[] = {{"Arabic", 1}, {"Arabic", 0}, {"German", 1}, {"English", 0}};
    for (const auto& [language, expected] : switches) {
        notices = 0;
        Speak(language);
        EXPECT_EQ(notices, expected) << language;
    }
}

TEST_F(LocalizedTextTest, ALabelThatCodeWritesDrawsTheLanguagesDigits) {
    Start();
    Make(R"(Column {
        Label { objectName: "Ascii"; text: "111/1"; fontFamily: "Noto Sans Arabic" }
        Label { objectName: "Farsi"; text: "۱۱۱/۱"; fontFamily: "Noto Sans Arabic" }
    })");
    const auto look = [this](const char* label) { return Get<Label>(label)->PreferredWidth(); };
    Speak("Arabic");
    // Equal widths show that both labels are drawn with the same digits, although their texts
    // differ.
    EXPECT_EQ(look("Ascii"), look("Farsi"));
    Speak("English");
    EXPECT_NE(look("Ascii"), look("Farsi"));
}

TEST_F(LocalizedTextTest, ABindingWaitsForTheTermsAndShowsItsArgumentsLiterally) {
    // The label is made before any terms are loaded, so its binding has to be evaluated again when
    // they arrive.
    Make(R"(Label { objectName: "Bound"; text: Terms.t("a.b", "<b>Eve", 1250) })");
    Start({{"en.json", R"({"a.b": "<b>{0}</b> won {1:N0}"})"}});
    Speak("English");
    EXPECT_EQ(Text("Bound"), "<b>Eve won 1,250");
}

TEST_F(LocalizedTextTest, AFaultyLabelIsReportedByItsPath) {
    Start();
    Make(R"(Item { objectName: "Card"
        Label { objectName: "Keyless"; LocalizedText {} }
        Item { objectName: "Bare"; LocalizedText { key: "misc.ok" } }
    })");
    Step();
    EXPECT_EQ(Text("Keyless"), "□");
    log.Expect("No key in Card/Keyless");
    log.Expect("Missing term ()");
    log.Expect("Text component not found in Card/Bare");
}

TEST_F(LocalizedTextTest, ACopyKeepsItsTextWhileThePartIsMissing) {
    // Each character of splitBy separates, so "Inning 6/9" splits into Inning, 6 and 9, and index
    // 2 is the 9. "Over" has no such part, and the label keeps the 9.
    Make(R"(Item {
        Label { id: source; objectName: "Source"; text: "Inning 6/9" }
        Label { objectName: "Whole"; CopiedText { sourceText: source } }
        Label { objectName: "Part"; CopiedText { sourceText: source; split: true; splitBy: " /"; splitIndex: 2 } }
    })");
    Step();
    Get<Label>("Source")->SetText("Over");
    Step();
    EXPECT_EQ(Texts(), QStringList({"Over", "Over", "9"}));
}

TEST_F(LocalizedTextTest, EveryLanguageHasAnInstalledTypeface) {
    // Codes are matched by case: "AR" is not "ar" and gets the default typeface.
    const std::pair<const char*, const char*> cases[]{
        {"de", "League Spartan"},    {"AR", "League Spartan"},       {"el", "Jura"},
        {"ja", "Noto Sans CJK JP"},  {"ar", "Noto Sans Arabic"},     {"uk_UA", "Noto Sans Display"},
        {"bn", "Noto Sans Bengali"}, {"mr", "Noto Sans Devanagari"}, {"gu", "Noto Sans Gujarati"},
        {"ta", "Noto Sans Tamil"},   {"te", "Noto Sans Telugu"},
    };
    for (const auto& [code, typeface] : cases) {
        EXPECT_EQ(FontFamilyDatabase().GetFontByCode(code).Typeface(), typeface);
        // Qt quietly substitutes another font for a missing family, so the name alone would not
        // show that it is installed.
        EXPECT_TRUE(QFontDatabase::hasFamily(typeface)) << typeface;
    }
}

TEST(RightToLeftText, KeepsTagsAndLatinWordsAndRunsFromTheRight) {
    // Digits stay Latin inside names, codes and addresses, in tags and in literal text, but not in
    // amounts such as 12.3k or x5. A line that starts with a Latin word and also holds Arabic gets
    // a mark in front to make it run from the right; the second line has no Arabic and gets none.
    const std::pair<QString, QString> cases[]{
        {"الشوط 6 · 02:41", "الشوط ۶ · ۰۲:۴۱"},
        {"<size=52>1,250 12.3k x5 3-2", "<size=52>۱,۲۵۰ ۱۲.۳k x۵ ۳-۲"},
        {"Marta99 7K2QX9 user-1 24@example.org", "Marta99 7K2QX9 user-1 24@example.org"},
        {"<b>Rio فاز\nRio", "<b>\u200FRio فاز\nRio"},
        {Engine::RichText::Literal("GG 6:5") + " 4", Engine::RichText::Literal("GG 6:5") + " ۴"},
    };
    for (const auto& [text, shaped] : cases) {
        EXPECT_EQ(RightToLeft::Shape(text), shaped);
        // Shaping twice must change nothing more, or marks would pile up.
        EXPECT_EQ(RightToLeft::Shape(shaped), shaped);
    }
}

TEST(RightToLeftText, KeepsSignsAndPerCentSignsWithTheirNumbers) {
    // The mark goes between a sign and its number. A plus between two numbers, after a letter or
    // before one, and a per cent sign behind a blank stay unmarked, as do the digits inside tags.
    const std::pair<QString, QString> cases[]{
        {"+۱۵% خبرة", "+\u200F۱۵\u200F% خبرة"},
        {"<color=#FFFFFFFF>+20 <sprite=\"energy\" color=#FF00FF80>",
         "<color=#FFFFFFFF>+\u200F20 <sprite=\"energy\" color=#FF00FF80>"},
        {"3+2 C++ +x 50 %", "3+2 C++ +x 50 %"},
    };
    for (const auto& [text, marked] : cases)
        EXPECT_EQ(RightToLeft::WithSignedNumbers(text), marked);
}

TEST_F(LocalizedTextTest, ACountReadsBeforeItsLimitWithBlanksOrWithout) {
    for (const QString counter : {"85 / 100", "167/100", "13 /18", "النقاط 85 / 100", "۸۵ / ۱۰۰"}) {
        // Marks go in before the digits change, and the count has to read correctly after both
        // steps.
        const QString drawn = RightToLeft::WithFarsiDigits(RightToLeft::WithSignedNumbers(counter));
        EXPECT_TRUE(Testing::FirstNumberStandsLeft(drawn)) << qPrintable(counter);
        // Taking the left-to-right marks out gives back the plain counter, so nothing else was
        // altered.
        EXPECT_EQ(QString(drawn).remove(u'\u200E'), RightToLeft::WithFarsiDigits(counter));
    }
    // A slash without a number on both sides is no counter and gets no marks.
    EXPECT_EQ(RightToLeft::WithSignedNumbers("Cup / Final 2 / Day"), "Cup / Final 2 / Day");
}

} // namespace
} // namespace UI
