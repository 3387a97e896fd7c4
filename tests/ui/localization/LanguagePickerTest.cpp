/*
 * Plays a language choice through the running game: a tap on the picker has to change the caption,
 * notify subscribers, and reach both the stored preferences and the server. A second start then
 * shows that the choice is restored.
 */
#include "engine/widgets/Dropdown.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/GameTest.h"
#include "ui/localization/LanguageDropdown.h"
#include "ui/localization/LocalizationManager.h"

namespace UI {
namespace {

using LanguagePickerTest = Testing::GameTest;

TEST_F(LanguagePickerTest, AChoiceIsShownAtOnceAndKeptOverARestart) {
    const QString form = R"(import Pitchhaven.Kit; import Pitchhaven.Localization
        Item { objectName: "Form"; y: 400; z: 1
            GameDropdown { objectName: "Picker"; width: 800; LanguageDropdown {} }
            Title { objectName: "Caption"; y: 200; LocalizedText { key: "misc.cancel" } }
        })";
    QStringList chosen;
    StartGame();
    Load(form);
    Get<LanguageDropdown>("Form/Picker")->ValueChanged.Subscribe(Get("Form"), [&](const QString& name) {
        chosen << name;
    });
    Step();

    Tap("Form/Picker");
    Wait(0.5);
    EXPECT_EQ(Texts("DropdownList"), QStringList({"English", "German", "Arabic"}));
    // Options count from zero, so Option2 is the third one, Arabic.
    Tap("DropdownList/Option2");
    EXPECT_EQ(Text("Form/Caption"), "إلغاء");
    EXPECT_EQ(chosen, QStringList{"Arabic"});
    EXPECT_EQ(Platform::Prefs().GetString("Language"), "Arabic");
    // Gives the choice time to reach the server before its world is read.
    Wait(0.5);
    Server().WithWorld([](Standin::World& world) { EXPECT_EQ(world.me.language, "Arabic"); });
    Screenshot("language-arabic");

    // The new game needs the form loaded again, and nothing is tapped this time, so Arabic can
    // only come from what was kept.
    StartGame();
    Load(form);
    Step();
    EXPECT_EQ(Text("Form/Picker"), "Arabic");
    EXPECT_TRUE(LocalizationManager::Instance().IsRTL());
}

} // namespace
} // namespace UI
