/*
 * Takes a new player through the registration form, from the first empty field to the game scene.
 * The tests type and tap as a player would, make the server refuse or delay where needed, and then
 * look at the UpdateProfile requests it received. They cover what the form keeps of bad input,
 * what remains after a refused save, and when the form may appear at all.
 */
#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/NewPlayerSteps.h"

namespace {

using Proto::Profile::UpdateProfileRequest;
using Standin::World;

class RegistrationTest : public Testing::GameTest {
public:
    // Refused saves are included, so one failure followed by one success gives two.
    std::vector<UpdateProfileRequest> Saves() { return Server().Requests<UpdateProfileRequest>("UpdateProfile"); }
};

using RegistrationLook = Testing::InEdition<RegistrationTest>;

TEST_P(RegistrationLook, KeepsInvalidInputOutOfTheProfile) {
    StartAtRegistration(*this);
    Tap("ContinueButton");
    EXPECT_EQ(Text("Username/Placeholder"), "Please enter a name");
    FastForward(1);
    Screenshot("registration-unnamed");
    Tap("Username");
    EXPECT_EQ(Text("Username/Placeholder"), "Your name");

    // Fourteen characters are typed, and the field stops at twelve.
    Type("Username", "bbbbbbbbbbbb13");
    EXPECT_EQ(Text("Username"), "bbbbbbbbbbbb");
    // The rows build on each other: 0 is refused and falls back to the 7 before it, 100 is cut to
    // its first two digits, and an empty field returns to that 10.
    for (const auto& [typed, kept] : {std::pair{"7", "7"}, {"0", "7"}, {"100", "10"}, {"", "10"}}) {
        Type("Number", typed);
        // Moving to another field takes the focus from the number, after which the kept value must
        // be back in place.
        Tap("Username");
        EXPECT_EQ(Text("Number"), kept) << typed;
        EXPECT_EQ(Text("JerseyNumber"), QString(kept).rightJustified(2, '0'));
    }
    EXPECT_THAT(Saves(), testing::IsEmpty());
}

TEST_F(RegistrationTest, WaitsForTheSaveAndGivesTheFormBackWhenItIsRefused) {
    StartAtRegistration(*this);
    log.Expect("UpdatePlayerProfile error");
    Server().Fail("UpdateProfile", Standin::Code::AlreadyExists);
    Type("Username", "Kim");
    Tap("ContinueButton");
    WaitShown("Error/Message");
    FastForward(1);
    Tap("DefaultPopup/CloseButton");
    EXPECT_EQ(Text("Username"), "Kim");

    // The form is sent again with this key instead of the button, and the refusal applied to the
    // first save alone.
    Key(Qt::Key_B);
    WaitForScene("Game");
    EXPECT_EQ(Saves().size(), 2);
    EXPECT_EQ(log.Count("User does not have a name"), 0);
}

// Skipping the tutorial leaves for the registration whatever the server answers: here before the client has signed in
// again after a profile reset, with no profile to fill in.
TEST_F(RegistrationTest, WaitsForTheSignInBeforeItOffersTheForm) {
    log.Expect("FinishFtue error");
    log.Expect("Too many sign in attempts, forcing basic sign in");
    log.Allow("The player is not signed in");
    StartGame();
    // Set up before the reset, so that the sign-in following it runs into the failure.
    Server().Fail("GuestLogin", Standin::Code::Unavailable, "Not now", 2);
    State().ResetProfile();
    WaitForScene("Entry");
    Key(Qt::Key_S);
    WaitForScene("Registration");
    Wait(1);
    EXPECT_FALSE(State().IsUserSignedIn());
    EXPECT_TRUE(Shown("LoadingScreen"));
    EXPECT_FALSE(Shown("ProfileForm"));
    Screenshot("registration-before-sign-in");

    // No input happens in between: the form has to replace the loading screen by itself once the
    // sign-in succeeds.
    WaitShown("ProfileForm");
    EXPECT_TRUE(State().IsUserSignedIn());
    Type("Username", "Kim");
    Tap("ContinueButton");
    WaitUntil([&] { return !Saves().empty(); });
    EXPECT_EQ(Saves().back().username(), "Kim");
}

TEST_P(RegistrationLook, OffersEveryCountryAndLanguageWithoutLosingWhatWasTyped) {
    serverOptions.newPlayer = true;
    // Without a country in the world's record the field starts at Choose, which makes an
    // accidental choice visible below.
    Server().WithWorld([](World& world) { world.me.country.clear(); });
    StartAtRegistration(*this);
    Type("Username", "Kim");
    Tap("Country/Dropdown");
    Screenshot("registration-countries");
    // A tap this close to the list's top edge must not pick a country.
    Tap("DropdownList", {0.5, 0.02});
    EXPECT_EQ(Text("Country"), "Choose");

    // The second option comes first so that the language ends on German, which both the save and
    // the stored setting must hold.
    for (const char* option : {"DropdownList/Option2", "DropdownList/Option1"}) {
        Tap("Language");
        Tap(option);
        Step(5);
        Screenshot("registration-" + Text("Language"));
    }
    EXPECT_EQ(Text("Username"), "Kim");
    Tap("Country/Dropdown");
    Tap("DropdownList/Option1");
    Tap("ContinueButton");
    WaitForScene("Game");
    EXPECT_EQ(Saves().back().country(), "AFG");
    EXPECT_EQ(Saves().back().language(), "German");
    EXPECT_EQ(Platform::Prefs().GetString(Network::StoredKeys::kLanguage), "German");
}

TEST_F(RegistrationTest, NamesInAnyScriptSurviveTheRoundTrip) {
    // Covers right-to-left letters, Japanese, and emoji that take two UTF-16 units each, followed
    // by markup that must stay plain text.
    for (const QString name : {"نجم الملعب", "さくら選手", "⚽🔥😀<b>"}) {
        StartAtRegistration(*this);
        Type("Username", name);
        Tap("ContinueButton");
        WaitForScene("Game");
        StartGame();
        EXPECT_EQ(State().GetPlayerNickName(), name);
        // Makes the player new again; otherwise the next name would not get to the registration.
        Server().WithWorld([](World& world) { world.ResetPlayer(); });
    }
}

IN_EVERY_EDITION(RegistrationLook);

} // namespace
