/*
 * Checks how the device services treat input from outside: links, picked files, picture bytes and
 * region codes. The fixture's sandboxed browser and picker record or answer requests in place of
 * the desktop, and pictures are encoded in memory. The culture test needs no services and
 * therefore runs without the fixture.
 */
#include "platform/device/Cultures.h"
#include "platform/device/Pictures.h"
#include "tests/platform/PlatformTest.h"

#include <QBuffer>

namespace Platform {
namespace {

using DeviceServices = PlatformTest;

QByteArray Encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    // QImage::save opens the closed buffer for writing itself.
    image.save(&buffer, format);
    return buffer.data();
}

TEST_F(DeviceServices, OnlyWebAndMailLinksAreOpened) {
    for (const QString link :
         {"https://a.example/x", "file:///bin/sh", "/bin/sh", "javascript:1", "mailto:a@b.example"})
        Browser().Open(link);

    EXPECT_EQ(services->browser.OpenedLinks(), (QStringList{"https://a.example/x", "mailto:a@b.example"}));
    // One warning for each of the three refused links. Taking them also empties the list, which
    // TearDown requires to be empty.
    EXPECT_EQ(TakeWarnings().size(), 3U);
}

TEST_F(DeviceServices, EachFileRequestIsAnsweredOnceAndOnlyWhileItsOwnerLives) {
    QStringList answers;
    const auto keep = [&answers](const QString& path) { answers.append(path); };
    Picker().PickFile({"image/png"}, &owner, keep);
    // The second request displaces the first, which is answered with an empty path. "/logo.png"
    // then goes to the second, and "/unasked.png" finds no request waiting.
    Picker().PickFile({"image/png"}, &owner, keep);
    services->picker.Answer("/logo.png");
    services->picker.Answer("/unasked.png");
    // The temporary owner is destroyed at the end of this statement, so the later answer has
    // nobody to reach.
    Picker().PickFile({"image/png"}, std::make_unique<QObject>().get(), keep);
    services->picker.Answer("/orphan.png");

    EXPECT_EQ(answers, (QStringList{"", "/logo.png"}));
}

TEST_F(DeviceServices, OnlyPngAndJpegOfASaneSizeAreDecoded) {
    // The limit passed to Decode is 512: a side of exactly 512 passes, and 513 fails even at a
    // width of 1. The bitmap and the SVG are small enough and are refused for their format.
    const struct {
        const char* name;
        QByteArray bytes;
        bool decodes;
    } cases[] = {{"png", Encoded({512, 512}, "png"), true},
                 {"jpeg", Encoded({30, 20}, "jpeg"), true},
                 {"too high", Encoded({1, 513}, "png"), false},
                 {"bitmap", Encoded({8, 8}, "bmp"), false},
                 {"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)", false},
                 {"cut short", Encoded({64, 64}, "png").left(60), false},
                 {"empty", {}, false}};
    for (const auto& [name, bytes, decodes] : cases)
        EXPECT_EQ(!Pictures::Decode(bytes, 512).isNull(), decodes) << name;

    EXPECT_EQ(Pictures::SizeOf(Encoded({1, 513}, "png")), QSize(1, 513));
    // /dev/zero never ends, so ReadFile has to give up rather than read to the end.
    EXPECT_THROW(Pictures::ReadFile("/dev/zero"), std::runtime_error);
}

TEST(Cultures, KnowRegionsAndDatePatterns) {
    EXPECT_EQ(Cultures::ToAlpha3("DE"), "DEU");
    EXPECT_EQ(Cultures::ToAlpha3("mx"), "MEX");
    // Besides unknown codes these cover an empty one, one that already has three letters, and two
    // letters outside the Latin alphabet.
    for (const QString unknown : {"QQ", "", "DEU", "_D", "ضض"})
        EXPECT_THROW(Cultures::ToAlpha3(unknown), std::invalid_argument) << unknown.toStdString();

    EXPECT_EQ(Cultures::MonthDayPattern(Cultures::Find("en-US").value()), "MMMM d");
    EXPECT_EQ(Cultures::MonthDayPattern(Cultures::Find("de").value()), "d. MMMM");
    EXPECT_FALSE(Cultures::Find("zz"));
}

} // namespace
} // namespace Platform
