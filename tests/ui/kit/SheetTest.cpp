/*
 * Renders the kit's control sheet in three editions, and every icon of the kit on one page, and
 * saves screenshots of them. The edition is chosen before each sheet is loaded.
 */
#include "config/GameConfig.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Picture.h"
#include "tests/ui/kit/KitDriver.h"
#include "ui/kit/KitAssets.h"

#include <QDir>

namespace Testing {
namespace {

class Sheet : public KitDriver, public testing::WithParamInterface<Config::GameType> {
    void SetUp() override { Config::GameConfig::SelectEdition(GetParam()); }
    // The selected edition is static state that outlasts a test, so it goes back to Tirn for
    // whatever runs next.
    void TearDown() override { Config::GameConfig::SelectEdition(Config::GameType::Tirn); }
};

TEST_P(Sheet, EveryControlShowsWithoutAWarning) {
    Engine::Instantiate(QUrl::fromLocalFile(SHEET_FOLDER "/ControlSheet.qml"), Show(""));
    auto* dropdown = Get<Engine::Dropdown>("Dropdown");
    QList<Engine::DropdownOption> options;
    for (const char* name : {"globe", "stadium", "team", "trophy", "crown", "star", "gift", "coin"})
        options.append({name, UI::KitAssets::icon(name)});
    dropdown->SetOptions(options);
    // The list has to be open for the screenshot, and `Option1` can only be tapped while it is.
    Tap(dropdown);
    Wait(0.5);
    Screenshot("kit");
    Tap("DropdownList/Option1");

    ResizeWindow(700, 1360);
    Wait(0.5);
    EXPECT_EQ(Screenshot("kit-large").size(), QSize(700, 1360));
}

INSTANTIATE_TEST_SUITE_P(Editions, Sheet,
                         testing::Values(Config::GameType::Tirn, Config::GameType::Talsena,
                                         Config::GameType::Drovaline));

using Icons = KitDriver;

TEST_F(Icons, AllCanBeDrawn) {
    QString icons;
    // The icons are listed from the compiled resources, so a new one joins the page without a
    // change here.
    for (const QFileInfo& file : QDir(":/qml/Pitchhaven/Kit/icons").entryInfoList(QDir::Files))
        icons += QString("Icon { objectName: 'Icon'; name: '%1'; size: 108 }\n").arg(file.baseName());
    Show("Rectangle { anchors.fill: parent; color: Theme.panel.top } Flow { anchors.fill: parent\n" + icons + "}");
    // An empty or moved folder would otherwise pass with a blank page.
    ASSERT_FALSE(All("Icon").isEmpty());
    Screenshot("icons");
}

} // namespace
} // namespace Testing
