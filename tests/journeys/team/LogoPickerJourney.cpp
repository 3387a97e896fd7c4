/*
 * Lets the captain choose a team logo in the game's own file picker, first backing out and then
 * picking a picture. The fixture points HOME at the test's data folder, so the picker opens on a
 * "Pictures" folder that the test has filled itself.
 */
#include "platform/Services.h"
#include "tests/support/TeamSteps.h"

#include <QDir>

namespace {

using namespace Testing::TeamSteps;

/// Where the desktop has no file dialog of its own, the captain picks the team's logo in the game's own picker.
class LogoPickerJourney : public Testing::EditionTest {
protected:
    // HOME applies to the whole process, so the old value is kept and the destructor puts it back
    // for the tests that follow, even when an assertion has ended this one early.
    LogoPickerJourney() {
        _home = qgetenv("HOME");
        qputenv("HOME", DataFolder().toLocal8Bit());
    }
    ~LogoPickerJourney() override { qputenv("HOME", _home); }

    /// As the desktop's picker does outside the tests' sandbox.
    void TapUpload() {
        Tap("LogoView/UploadButton");
        Platform::Services::Current().picker.OnDialogWanted.Raise({"image/png", "image/jpeg"});
        Wait(0.5);
    }

    // Stops at the first row with this name; the failure is reached only if no row has it.
    void TapEntry(const QString& name) {
        for (QQuickItem* row : All("PicturePicker/Entry")) {
            if (Text(Engine::Find(row, "Name")) == name)
                return TapAndSettle(*this, row);
        }
        FAIL() << "No entry " << name.toStdString();
    }

private:
    QByteArray _home;
};

TEST_P(LogoPickerJourney, TheCaptainPicksTheLogoInTheGamesOwnPicker) {
    QDir(DataFolder()).mkpath("Pictures/Crests");
    WritePicture(DataFolder() + "/Pictures/Crests/owl.png", 64, 64);
    StartGame();
    OpenTeamScreen(*this);
    TapAndSettle(*this, "EditButton");
    TapAndSettle(*this, "EditFlagButton");

    TapUpload();
    EXPECT_EQ(Text("PicturePicker/Folder"), "Pictures");
    TapEntry("Crests");
    Screenshot("team-logo-picker");
    // The picker stays open while the window changes shape, so this shows its layout adapting in
    // place.
    for (const auto& [name, width, height] : {std::tuple{"9x21", 420, 980}, {"3x4", 600, 800}}) {
        ResizeWindow(width, height);
        Step(2);
        Screenshot(QString("team-logo-picker-") + name);
    }
    // Backing out must leave the logo view as it was, without a picture.
    Key(Qt::Key_B);
    Step(2);
    EXPECT_FALSE(Shown("PicturePicker/Entries"));
    EXPECT_TRUE(Shown("LogoView")) << "the back key closes the picker alone";
    EXPECT_FALSE(Shown("LogoView/CustomLogo"));

    TapUpload();
    TapEntry("Crests");
    TapEntry("owl.png");
    EXPECT_FALSE(Shown("PicturePicker/Entries"));
    EXPECT_TRUE(Shown("LogoView/CustomLogo"));
    // Closing with a picked but unsaved logo brings up a question.
    TapAndSettle(*this, "LogoView/CloseButton");
    EXPECT_TRUE(Shown("Question")) << "the logo view answers once the picker is put away";
    Screenshot("team-logo-question");
}

IN_EVERY_EDITION(LogoPickerJourney);

} // namespace
