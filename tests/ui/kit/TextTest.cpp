/*
 * Covers the path of marked-up text from `RichText::Parse`, which splits it into plain text and
 * styled spans, to the `Label` that lays it out and takes taps on links. The `Markup` tests look
 * at the parsed document alone. The `Labels` tests show labels in a window and check their sizes,
 * their eliding and their clicks. A tag that cannot be read is kept as text, and several tests
 * rest on that rule.
 */
#include "engine/widgets/Fonts.h"
#include "engine/widgets/Label.h"
#include "tests/ui/kit/KitDriver.h"
#include "ui/kit/KitAssets.h"

namespace Testing {
namespace {

using namespace Engine;
using Markup = KitDriver;
using Labels = KitDriver;

TEST_F(Markup, TagsNestAndMayStayOpen) {
    // A closing tag ends the nearest open tag of its own kind, even across others: the first
    // `</color>` ends white while `size` stays open. Nothing closes `size`, so d, e and f all keep
    // 38.
    const auto document = RichText::Parse("a<color=#FF000080>b<color=\"white\"><size=38>c</color>d</color></color>"
                                          "<link=\"mailto:x@example.org\"><u><b>e</b></u></link><align=right>f");
    ASSERT_EQ(document.text, "abcdef");
    ASSERT_EQ(document.spans.size(), 6u);
    const auto style = [&](size_t index) { return document.spans[index].style; };
    EXPECT_EQ(style(0), RichText::Style{});
    // The markup puts alpha last, so the final 80 is an alpha of 128. Qt's own eight-digit colour
    // names put it first.
    EXPECT_EQ(style(1).color, QColor(255, 0, 0, 128));
    EXPECT_EQ(style(2).color, QColor(Qt::white));
    EXPECT_EQ(style(3).color, style(1).color);
    EXPECT_EQ(style(4), (RichText::Style{.size = 38, .bold = true, .underline = true, .link = "mailto:x@example.org"}));
    EXPECT_EQ(style(5), (RichText::Style{.size = 38, .alignment = Qt::AlignRight}));
}

TEST_F(Markup, SpritesAreFoundBySheetOrIconName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<sprite="EnergyGiftN" name="EnergyGiftN">)", "energy"},
        {R"(<sprite="TeamTable/TeamTableTirnPowerIcon" name="PowerIcon">)", "power-tirn"},
        {R"(<sprite="g08" index=0 color=#454545AA>)", "star"},
        {R"(<sprite="gem">)", "gem"},
    };
    for (const auto& [markup, icon] : cases)
        EXPECT_EQ(RichText::Parse(markup).spans.at(0).style.sprite, UI::KitAssets::icon(icon)) << markup;
}

TEST_F(Markup, WhatIsMalformedOrUnknownIsText) {
    for (const QString markup : {"<",
                                 ">",
                                 "<>",
                                 "a < b > c",
                                 "<b",
                                 "<<<",
                                 "<color=>",
                                 "<color=#12>",
                                 "<color=nothing>",
                                 "<color=\"red>",
                                 "<size=-4>",
                                 "<size=nan>",
                                 "<size=big>",
                                 "<align=up>",
                                 "<b x=1>",
                                 "<b and more>",
                                 "<i>",
                                 "&lt;",
                                 "<sprite>",
                                 "<img src=\"http://example.org/a.png\">",
                                 "<sprite=\"http://example.org/a.png\">",
                                 "<sprite=\"../../../etc/passwd\">"}) {
        const auto document = RichText::Parse(markup);
        // Nothing is dropped or decoded: even `&lt;` comes back as its four characters.
        EXPECT_EQ(document.text, markup);
        EXPECT_EQ(document.spans.at(0).style, RichText::Style{}) << qPrintable(markup);
    }
}

TEST_F(Markup, ALiteralShowsAsItStandsAndStylesNothing) {
    for (const QString text : {"<size=400>big", "<sprite=\"gem\">", "</color>", "<lt>", "<b", "b>", "<<lt>b>"}) {
        // The closing `>` is a literal of its own, so that for `<b` the two pieces would make a
        // working tag if either lost its protection. They have the same style and end up in one
        // span.
        const auto document = RichText::Parse("<color=red>" + RichText::Literal(text) + RichText::Literal(">"));
        EXPECT_EQ(document.text, text + ">");
        ASSERT_EQ(document.spans.size(), 1u);
        EXPECT_EQ(document.spans[0].style, (RichText::Style{.color = Qt::red, .literal = true}));
    }
}

TEST_F(Labels, HostileTextIsDrawnWithoutHarm) {
    Show("Headline { objectName: 'Boxed'; width: 300; height: 200; wrap: true } Body { objectName: 'Free' }");
    // Each text strains something else: a size near the limit of a double, a long word with no
    // place to break, thousands of open tags, many lines, 2000 accents on one letter, half of a
    // surrogate pair, and marks that change the writing direction.
    for (const QString& text : {QString("<size=1e308>x"), QString(20000, u'W'), QString("<b>").repeated(5000),
                                QString(500, u'\n'), "a" + QString(2000, QChar(0x0301)), QString(QChar(0xD83D)),
                                QString("\u202eabc\u2066<sprite=\"gem\">\t\r\u2028"), QString(" ")}) {
        for (const char* name : {"Boxed", "Free"}) {
            Get<Label>(name)->SetText(text);
            Step();
            EXPECT_EQ(Get<Label>(name)->Text(), text);
        }
    }
    // The size set in QML holds, whatever the text would need.
    EXPECT_EQ(Get("Boxed")->size(), QSizeF(300, 200));
}

TEST_F(Labels, ShrinkThenElideOrWrap) {
    Show("Body { objectName: 'Line'; text: 'Rio Comets United' } Body { objectName: 'Wrapped'; wrap: true; visible: "
         "false }");
    auto* line = Get<Label>("Line");
    const double natural = line->PreferredWidth();
    // At 70 percent of its natural width the line still fits by shrinking. At 50 percent it has
    // shrunk as far as it may and is elided.
    line->setWidth(natural * 0.7);
    EXPECT_FALSE(line->IsElided());
    line->setWidth(natural * 0.5);
    EXPECT_TRUE(line->IsElided());
    // The preferred width ignores the width that was set, so a layout can read it without feeding
    // back on itself.
    EXPECT_EQ(line->PreferredWidth(), natural);

    auto* wrapped = Get<Label>("Wrapped");
    wrapped->SetText(line->Text());
    EXPECT_EQ(wrapped->PreferredHeight(), line->height());
    // The same width that the single line shrank into makes a wrapping label break into two lines
    // instead.
    wrapped->setWidth(natural * 0.7);
    EXPECT_NEAR(wrapped->PreferredHeight(), 2 * line->height(), 1);

    const QString family = Fonts::DefaultFamily();
    // The default family is shared by all labels, so it is put back below. A label that already
    // exists has to measure itself anew when it changes.
    Fonts::SetDefaultFamily("Jura");
    EXPECT_NE(line->implicitWidth(), natural);
    Fonts::SetDefaultFamily(family);
}

TEST_F(Labels, OnlyTheLinkTakesATap) {
    Show(R"(PointerArea { objectName: 'Behind'; width: 1080; height: 200
        Body { objectName: 'Text'; text: 'please read <link="https://example.org/tos">these terms</link>' } })");
    QStringList opened;
    auto* label = Get<Label>("Text");
    label->OnLinkClicked.Subscribe(label, [&](const QString& link) { opened.append(link); });
    // Twelve of the 23 visible characters come before the link, so 0.2 of the width falls on plain
    // text and 0.8 on the link.
    Tap(label, {0.2, 0.5});
    EXPECT_TRUE(opened.isEmpty());
    Tap(label, {0.8, 0.5});
    EXPECT_EQ(opened, QStringList{"https://example.org/tos"});
}

} // namespace
} // namespace Testing
