#include "app/countries/CountryDatabase.h"
#include "engine/widgets/Picture.h"
#include "tests/ui/shell/widgets/ShellWidgetTest.h"
#include "ui/shell/widgets/flags/FlagController.h"
#include "ui/shell/widgets/flags/SquareFlagController.h"

#include <QBuffer>
#include <QQmlExpression>
#include <QQuickWindow>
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
        // The Id128 form is bare hex digits without braces or dashes, so the name joins the
        // folder's address unescaped.
        const std::string name = QUuid::createUuid().toString(QUuid::Id128).toStdString() + ".png";
        return Engine::ToQt(Server().WithWorld([&](Standin::World& world) {
            world.logos[name] = bytes;
            return world.logoFolderUrl + name;
        }));
    }

    // The total is cumulative: a test with two logos awaits 1 and then 2. The count speaks only
    // for the server, so the further steps give the widget frames in which to take up the answer.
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
    // Asking twice for an address before its answer is taken up must cost one request. The logo
    // then arrives while JPN is wanted and must not replace that newer flag.
    flag->Render("BRA", red);
    flag->Render("BRA", red);
    EXPECT_EQ(Showing(), FlagOf("BRA"));
    flag->Render("JPN");
    AwaitDownloads(1);
    EXPECT_EQ(Showing(), FlagOf("JPN"));

    // Nothing is awaited before the check, so the red logo has to come from the cache. The final
    // count of 2, one each for red and blue, confirms it.
    flag->Render("BRA", red);
    EXPECT_EQ(Showing(), "#ff0000");
    flag->Render("BRA", Publish(Png(8, Qt::blue)));
    AwaitDownloads(2);
    EXPECT_EQ(Showing(), "#0000ff");
    EXPECT_EQ(Server().RequestCount(Standin::kLogoFile), 2);
}

TEST_F(FlagTest, KeepsTheFlagForABadLogoAndRetriesAFailedDownload) {
    int downloads = 0;
    // Neither file may be shown: the first is no PNG, the second is a valid one of 2049 pixels a
    // side. Each costs a request, so the count stands at 2 after the loop.
    for (const std::string& bytes : {std::string("<svg/>"), Png(2049, Qt::red)}) {
        flag->Render("BRA", Publish(bytes));
        AwaitDownloads(++downloads);
        EXPECT_EQ(Showing(), FlagOf("BRA"));
    }

    const QString logo = Publish(Png(8, Qt::red));
    Server().Fail(Standin::kLogoFile, Standin::Code::Internal);
    // Both rounds use the same address. The first request fails and leaves the flag; the second
    // must reach the server again, taking the count from 3 to 4, so a failure must not be
    // remembered like a logo.
    for (const QString& expected : {FlagOf("BRA"), QString("#ff0000")}) {
        flag->Render("BRA", logo);
        AwaitDownloads(++downloads);
        EXPECT_EQ(Showing(), expected);
    }
}

/// Flags that Qt SVG 6.4 misdraws: Georgia's small crosses are clipped arms, Nepal leaves the corner beside its
/// pennants see-through, and Suriname's stripes lie in a clipped group. Each point's colour is fixed by the flag's
/// drawing.
TEST_F(FlagTest, DrawsFlagsThatClipAsTheirDrawingsSay) {
    struct Point {
        QPointF at;
        QColor colour;
    };
    struct Case {
        const char* country;
        std::vector<Point> points;
    };
    const QColor white("#ffffff"), red("#ff0000"), green("#009900"), crimson("#ce0000");
    // The first view is placed ahead of the loop because the theme's colour is evaluated in its
    // QML context. That colour is expected wherever a flag is see-through.
    QQuickItem* first = Place("FlagView { x: 20; y: 900; size: 320 }");
    const QColor beneath = QQmlExpression(qmlContext(first), first, "Theme.neutral.bottom").evaluate().value<QColor>();
    const Case cases[] = {
        {"GEO", {{{0.5, 0.5}, red}, {{0.232, 0.31}, red}, {{0.33, 0.37}, white}, {{0.3, 0.12}, white}}},
        {"NPL", {{{0.8, 0.2}, beneath}, {{0.1, 0.62}, crimson}, {{0.9, 0.6}, beneath}}},
        {"SUR", {{{0.5, 0.06}, green}, {{0.5, 0.25}, beneath}, {{0.15, 0.5}, red}, {{0.5, 0.75}, beneath}}},
    };
    std::vector<QQuickItem*> faces;
    for (const Case& flagCase : cases) {
        QQuickItem* view = faces.empty()
                               ? first
                               : Place(QString("FlagView { x: %1; y: 900; size: 320 }").arg(20 + faces.size() * 350));
        Engine::Find<UI::FlagController>(view)->Render(flagCase.country);
        faces.push_back(Engine::Find<Engine::Picture>(view, "Country"));
    }
    Step(3);
    const QImage drawn = first->window()->grabWindow();
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        for (const Point& point : cases[index].points) {
            const QPointF at =
                faces[index]->mapToScene({faces[index]->width() * point.at.x(), faces[index]->height() * point.at.y()});
            const QColor seen = drawn.pixelColor(at.toPoint());
            // The channel that differs most decides: #f50008 against #ff0000 is off by 10, 0 and
            // 8, which gives 10 and passes.
            const int off =
                std::max({std::abs(seen.red() - point.colour.red()), std::abs(seen.green() - point.colour.green()),
                          std::abs(seen.blue() - point.colour.blue())});
            EXPECT_LE(off, 12) << cases[index].country << " at " << point.at.x() << ", " << point.at.y() << " is "
                               << seen.name().toStdString() << ", not " << point.colour.name().toStdString();
        }
    }
    Screenshot("clipped-flags");
}

IN_EVERY_EDITION(FlagLook);

} // namespace
