/*
 * Drives the team's edit form, its logo view and the coin donation popup through their widgets and
 * checks what reaches the test server. The fixture has the team screen open before a test body
 * runs, so each test begins with a tap on that screen or with a change of state. Input goes in as
 * typed text, picked files and taps, and results are read back from shown texts and from the
 * server's request counts. Those counts run on through a test, so a refused step is proved by a
 * count that has not moved.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "tests/ui/meta/team/TeamTest.h"

namespace {

using namespace Testing::TeamSteps;
using testing::HasSubstr;

class EditingTest : public Testing::TeamTest {
protected:
    // The game is already running when a test body starts, so a later change to the server's world
    // reaches the client only through a refresh.
    EditingTest() {
        StartGame();
        OpenTeamScreen(*this);
    }

    void OpenLogoView() {
        TapAndSettle(*this, "EditButton");
        TapAndSettle(*this, "EditFlagButton");
    }

    // Gives the popup 0.4 seconds to come up and reads its text before closing it, because the
    // label is gone afterwards.
    std::string DismissError() {
        StepBy(0.4);
        const QString message = Text("Error/Message");
        TapAndSettle(*this, "DefaultPopup/CloseButton");
        return message.toStdString();
    }

    QString PictureFile(const QString& name, int width, int height) {
        WritePicture(DataFolder() + '/' + name, width, height);
        return DataFolder() + '/' + name;
    }
};

TEST_F(EditingTest, SendsOnlyAChangedPositiveLevelAndAsksWhenClosed) {
    struct Case {
        const char* level;
        std::vector<const char*> taps;
        int requests;
    };
    // Closing with the unchanged 1 and saving a 0 both shut the form without a request. A changed
    // 5 brings up the question on closing, and only Yes sends it. The expected number is the
    // running total over all rows, so a new row that sends must raise the totals of the rows after
    // it.
    for (const Case& edit : std::vector<Case>{{"1", {"EditView/CloseButton"}, 0},
                                              {"0", {"EditView/SaveButton"}, 0},
                                              {"5", {"EditView/CloseButton", "Question/No"}, 0},
                                              {"5", {"EditView/CloseButton", "Question/Yes"}, 1}}) {
        TapAndSettle(*this, "EditButton");
        Type("LevelInput", edit.level);
        for (const char* button : edit.taps)
            TapAndSettle(*this, button);
        EXPECT_FALSE(Shown("EditTeam"));
        EXPECT_EQ(Server().RequestCount("ChangeMinLevelForTeam"), edit.requests) << edit.level;
    }

    // An empty level can't be saved: the form stays open instead of closing as it does for 0.
    TapAndSettle(*this, "EditButton");
    Type("LevelInput", "");
    Tap("EditView/SaveButton");
    EXPECT_TRUE(Shown("EditTeam"));
}

TEST_F(EditingTest, AnUnfitFileGetsItsErrorAndSendsNothing) {
    OpenLogoView();
    // Written as .bmp and only then renamed, so the name says PNG while the content does not.
    QFile::rename(PictureFile("fake.bmp", 8, 8), DataFolder() + "/fake.png");
    // 513 is one pixel over the limit, tried once as width and once as height. The pictures are
    // written while this list is built, before the first pick.
    for (const auto& [path, error] : {std::pair{DataFolder() + "/missing.png", "does not exist"},
                                      {DataFolder() + "/fake.png", "not a PNG or JPEG"},
                                      {PictureFile("wide.png", 513, 4), "at most 512 pixels"},
                                      {PictureFile("high.jpg", 4, 513), "at most 512 pixels"}}) {
        PickLogo(*this, path);
        EXPECT_THAT(DismissError(), HasSubstr(error));
    }
    // An empty path stands for no choice at all and is not an error.
    PickLogo(*this, {});
    EXPECT_FALSE(Shown("Error"));

    auto& picker = Platform::Services::Current().picker;
    // The denial is told in a popup, yet the picker is still open once that popup has been
    // dismissed.
    picker.SimulatePermission(Platform::FilePicker::Permission::Denied);
    Tap("UploadButton");
    EXPECT_THAT(DismissError(), HasSubstr("not allowed"));
    EXPECT_TRUE(picker.IsOpen());

    // With no accepted picture there is nothing to save, so the view stays open.
    TapAndSettle(*this, "LogoView/SaveButton");
    EXPECT_TRUE(Shown("LogoView"));
    EXPECT_EQ(Server().RequestCount("ChangeTeamLogo"), 0);
}

TEST_F(EditingTest, APickedLogoIsDroppedOrSentOnLeavingAndARefusalIsShown) {
    // 512 by 512 is the largest size allowed and must pass.
    const QString logo = PictureFile("logo.jpg", 512, 512);
    OpenLogoView();
    PickLogo(*this, logo);
    TapAndSettle(*this, "LogoView/CloseButton");
    TapAndSettle(*this, "Question/No");
    // Leaving the logo view lands back in the edit form, so the flag button alone reopens it. The
    // declined picture must not be there any more.
    TapAndSettle(*this, "EditFlagButton");
    EXPECT_FALSE(Shown("LogoView/CustomLogo"));
    EXPECT_EQ(Server().RequestCount("ChangeTeamLogo"), 0);

    log.Expect("Unexpected error during upload");
    Proto::Team::UploadStatus refusal;
    refusal.set_message("Too <b>rude</b>");
    Server().Script("ChangeTeamLogo", refusal);
    PickLogo(*this, logo);
    TapAndSettle(*this, "LogoView/CloseButton");
    TapAndSettle(*this, "Question/Yes");
    // The server's message is shown with its tags as plain characters, not read as markup.
    EXPECT_THAT(DismissError(), HasSubstr("Too <b>rude</b>"));
}

TEST_F(EditingTest, UploadingNeedsTheTeamsCoins) {
    // This changes the server's side only. The refresh and the four seconds after it bring the 999
    // coins to the client before the view is opened.
    Server().WithWorld([](Standin::World& world) { world.MyTeam().coins = 999; });
    State().UpdatePlayerTeamAsync();
    Step(4);
    OpenLogoView();
    EXPECT_FALSE(Get<Engine::Button>("UploadButton")->IsInteractable());
}

TEST_F(EditingTest, ADonationStartsHalfwayAndStaysWithinThePlayersGems) {
    struct Case {
        int gems;
        const char* start;
        const char* typed;
        const char* field;
        const char* coins;
    };
    // The start is the middle between 1 and the gems, a half going to the even number: 10 gives
    // 5.5 and so 6, 4 gives 2.5 and so 2. Typed numbers are held between 1 and the gems, and each
    // gem makes ten coins. Text that is no number empties the field but keeps the last amount,
    // hence 60 coins from the start of 6. Without gems the start is still 1, but a typed 7 becomes
    // 0. The last product, 9999999990, doesn't fit in 32 bits.
    for (const Case& donation : {Case{10, "6", "0", "1", "10"},
                                 {4, "2", "-3", "1", "10"},
                                 {11, "6", "500", "11", "110"},
                                 {11, "6", "abc", "", "60"},
                                 {1, "1", "7", "1", "10"},
                                 {0, "1", "7", "0", "0"},
                                 {2'147'483'647, "1073741824", "999999999", "999999999", "9999999990"}}) {
        SCOPED_TRACE(donation.gems);
        // Sets the gems and doesn't add to them: 4 after 10 must start at 2.
        State().ModifyLocalGems(donation.gems);
        Tap("TeamPanel/DonateButton");
        auto* input = Get<Engine::InputField>("AmountInput");
        EXPECT_EQ(input->Text(), donation.start);
        input->SetText(donation.typed);
        EXPECT_EQ(input->Text(), donation.field);
        EXPECT_EQ(Text("ConversionPreview"), donation.coins);
        Tap("DonateTeamCoinsPopup/CloseButton");
    }

    State().ModifyLocalGems(40);
    TapAndSettle(*this, "TeamPanel/DonateButton");
    // A tap near the slider's right end picks all 40 gems, worth 400 coins.
    Tap("AmountSlider", {0.99, 0.5});
    EXPECT_EQ(Text("ConversionPreview"), "400");
    // Donating asks for a confirmation first, and cancelling there sends nothing.
    TapAndSettle(*this, "Actions/DonateButton");
    TapAndSettle(*this, "Actions/CancelButton");
    EXPECT_FALSE(Shown("ConfirmButton"));
    EXPECT_EQ(Server().RequestCount("BuyTeamCoins"), 0);
}

} // namespace
