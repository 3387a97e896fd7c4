#include "app/countries/CountryDatabase.h"
#include "engine/widgets/Picture.h"
#include "tests/ui/shell/widgets/ShellWidgetTest.h"
#include "ui/shell/widgets/flags/FlagController.h"
#include "ui/shell/widgets/flags/SquareFlagController.h"

#include <QBuffer>
#include <QUuid>

namespace {

class FlagTest : public Testing::ShellWidgetTest {
protected:
    void SetUp() override { flag = Engine::Find<UI::FlagController>(Place("FlagView { x: 100; y: 400; size: 240 }")); }

    static std::string Png(int side, QColor colour) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(colour);
        QBuffer file;
        image.save(&file, "PNG");
        return file.data().toStdString();
    }

    /// Each address is new, since the cache outlives a test.
    QString Publish(const std::string& bytes) {
        const std::string name = QUuid::createUuid().toString(QUuid::Id128).toStdString() + ".png";
        return Engine::ToQt(Server().WithWorld([&](Standin::World& world) {
            world.logos[name] = bytes;
            return world.logoFolderUrl + name;
        }));
    }

    void AwaitDownloads(int total) {
        WaitUntil([&] { return Server().RequestCount(Standin::kLogoFile) >= total; });
        Step(5);
    }

    /// The logo's colour, or the file name of the country's flag.
    QString Showing() const {
        const auto* logo = flag->Find<Engine::Picture>("CustomLogo");
        return logo->isVisible() ? logo->Image().pixelColor(0, 0).name()
                                 : flag->Find<Engine::Picture>("Country")->Source().fileName();
    }

    static QString FlagOf(const QString& code) {
        return State()
            .CountryDatabase()
            .FindByCode(code, App::CountryDatabase::FallbackValue::Null)
            ->RoundFlag.fileName();
    }

    UI::FlagController* flag = nullptr;
};

using FlagLook = Testing::InEdition<FlagTest>;

TEST_P(FlagLook, ShowsCountriesAndRegions) {
    flag->Render("BRA");
    EXPECT_EQ(Showing(), FlagOf("BRA"));
    flag->Render(2);
    EXPECT_EQ(Showing(), FlagOf(Engine::ToQt(State().GetGameSettings().general().regions(2).code())));
    flag->Render(9999);
    EXPECT_EQ(Showing(), App::CountryDatabase::FallbackCountry().RoundFlag.fileName());

    flag->Render("BRA");
    Engine::Find<UI::SquareFlagController>(Place("SquareFlagView { x: 500; y: 400; width: 240 }"))->Render("JPN");
    Screenshot("shell-flags");
}

TEST_F(FlagTest, FetchesALogoOnceAndShowsOnlyTheOneAskedFor) {
    const QString red = Publish(Png(8, Qt::red));
    flag->Render("BRA", red);
    flag->Render("BRA", red);
    EXPECT_EQ(Showing(), FlagOf("BRA"));
    flag->Render("JPN");
    AwaitDownloads(1);
    EXPECT_EQ(Showing(), FlagOf("JPN"));

    flag->Render("BRA", red);
    EXPECT_EQ(Showing(), "#ff0000");
    flag->Render("BRA", Publish(Png(8, Qt::blue)));
    AwaitDownloads(2);
    EXPECT_EQ(Showing(), "#0000ff");
    EXPECT_EQ(Server().RequestCount(Standin::kLogoFile), 2);
}

TEST_F(FlagTest, KeepsTheFlagForABadLogoAndRetriesAFailedDownload) {
    int downloads = 0;
    for (const std::string& bytes : {std::string("<svg/>"), Png(2049, Qt::red)}) {
        flag->Render("BRA", Publish(bytes));
        AwaitDownloads(++downloads);
        EXPECT_EQ(Showing(), FlagOf("BRA"));
    }

    const QString logo = Publish(Png(8, Qt::red));
    Server().Fail(Standin::kLogoFile, Standin::Code::Internal);
    for (const QString& expected : {FlagOf("BRA"), QString("#ff0000")}) {
        flag->Render("BRA", logo);
        AwaitDownloads(++downloads);
        EXPECT_EQ(Showing(), expected);
    }
}

IN_EVERY_EDITION(FlagLook);

} // namespace
