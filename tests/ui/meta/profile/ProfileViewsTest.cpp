/*
 * Checks the profile's value types and validators directly, with no game or screen running. A
 * ProfileModification lays edits over a record that it keeps reading from, and the validators then
 * judge the merged result. The tests change the record underneath, copy the modification and feed
 * in edge values to pin down which of the two sources wins.
 */
#include "app/countries/CountryDatabase.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"
#include "ui/meta/profile/ProfileValidators.h"
#include "ui/meta/profile/RecordedProfile.h"

#include "tests/support/driver/Driver.h"

namespace UI::Meta {
namespace {

using namespace PlayerProfileExtensions;

// A complete and valid record. It is shared, so a test can go on changing it after a profile has
// been built on it.
std::shared_ptr<Proto::Profile::GetMyProfileResponse> Robin() {
    auto record = std::make_shared<Proto::Profile::GetMyProfileResponse>();
    record->set_username("Robin");
    record->set_language("English");
    record->set_country("DEU");
    record->set_kitnumber(7);
    return record;
}

TEST(ProfileModificationTest, HoldsAnEditOnlyWhileItDiffers) {
    const auto record = Robin();
    ProfileModification edited = Modify(AsPlayerProfile(record));
    edited.SetUsername("Sam");
    edited.SetJerseyNumber(9);
    // Setting the number back to the record's 7 drops the edit. That is why the later change to 11
    // shows through, while the name Sam still differs and stays.
    edited.SetJerseyNumber(7);
    record->set_username("Patched");
    record->set_kitnumber(11);
    EXPECT_EQ(edited.Username(), "Sam");
    EXPECT_EQ(edited.JerseyNumber(), 11);

    // A copy carries its own edits: blanking its name leaves the first one registered. Setting
    // nullopt takes the edit away and uncovers the record's name.
    ProfileModification copy = edited;
    copy.SetUsername("   ");
    EXPECT_FALSE(IsRegistered(copy));
    EXPECT_TRUE(IsRegistered(edited));
    copy.SetUsername(std::nullopt);
    EXPECT_EQ(copy.Username(), "Patched");
}

TEST(ProfileModificationTest, NeverShowsEditsOfAnotherPlayer) {
    const auto record = std::make_shared<Proto::Profile::GetOtherProfileResponse>();
    record->set_username("Aoi");
    ProfileModification edited = Modify(std::make_shared<OtherPlayersProfile>(record, false));
    // The edit is accepted without complaint, but reading still gives the record's name.
    edited.SetUsername("Sam");
    EXPECT_EQ(edited.Username(), "Aoi");
}

TEST(ProfileValidatorsTest, JudgeEachField) {
    struct Case {
        QString username;
        QString language;
        QString country;
        int jersey;
        bool complete;
        bool correct;
    };
    const App::CountryDatabase countries;
    // Names may have 1 to 12 characters and numbers run from 1 to 99. A name of three spaces
    // counts as complete here, although IsRegistered turns it down. A wrong number fails both
    // validators; the other faults fail completeness alone.
    for (const Case& row : std::vector<Case>{
             {"R", "English", "DEU", 1, true, true},
             {"twelve chars", "English", "DEU", 99, true, true},
             {"   ", "English", "DEU", 7, true, true},
             {"thirteen char", "English", "DEU", 7, false, true},
             {"", "English", "DEU", 7, false, true},
             {"Robin", " ", "DEU", 7, false, true},
             {"Robin", "English", "XXX", 7, false, true},
             {"Robin", "English", "", 7, false, true},
             {"Robin", "English", "DEU", 0, false, false},
             {"Robin", "English", "DEU", 100, false, false},
         }) {
        // Each row starts from a fresh record, so no edit carries over.
        ProfileModification profile = Modify(AsPlayerProfile(Robin()));
        profile.SetUsername(row.username);
        profile.SetLanguage(row.language);
        profile.SetCountry(row.country);
        profile.SetJerseyNumber(row.jersey);
        const ProfileCompletenessValidator completeness(profile, countries);
        SCOPED_TRACE(completeness.ToString().toStdString());
        EXPECT_EQ(completeness.IsValid(), row.complete);
        EXPECT_EQ(completeness.IsUsernameEmpty(), row.username.isEmpty());
        EXPECT_EQ(ProfileCorrectnessValidator(profile).IsValid(), row.correct);
    }
}

} // namespace
} // namespace UI::Meta
