/*
 * Checks the form for founding a team: the order and preset of its regions, the request it sends
 * and the errors it shows in place. Each test shapes the server's world through the fixture, which
 * then starts the game and opens the form. What the player sees is read from the widgets, and what
 * was sent from the server's recorded requests.
 */
#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Dropdown.h"
#include "tests/ui/meta/team/TeamTest.h"

namespace {

using namespace Testing::TeamSteps;
using Standin::World;
using testing::ElementsAre;

class FoundingTest : public Testing::TeamTest {
protected:
    // The player must be without a team, and the world arranged, before the game starts, so that
    // it starts with that data and offers the button for creating a team.
    void OpenForm(const std::function<void(World&)>& arrange) {
        BeTeamless(*this);
        Server().WithWorld(arrange);
        StartGame();
        TapAndSettle(*this, "CreateTeamButton");
    }
};

TEST_F(FoundingTest, SortsTheRegionsAroundInternationalAndPresetsThePlayersCountry) {
    OpenForm([](World& world) {
        world.me.country = "EGY";
        world.rules.mutable_general()->clear_regions();
        for (const auto& [name, code] : {std::pair{"Peru", "PER"},
                                         {"International", "INT"},
                                         {"United States", "USA"},
                                         {"Égypte", "EGY"},
                                         {"Germany", "DEU"}}) {
            auto& region = *world.rules.mutable_general()->add_regions();
            region.set_name(name);
            region.set_code(code);
        }
    });
    log.Allow("not recognized");
    QStringList names;
    for (const auto& option : Get<Engine::Dropdown>("RegionDropdown")->Options())
        names.append(option.text);
    // The player's own country leads, International follows and the rest go by name, whatever
    // order the rules list them in. The first one is also the preset, as the request shows.
    EXPECT_THAT(names, ElementsAre("Égypte", "International", "Germany", "Peru", "United States"));

    Type("TeamNameInput", " Owls ");
    TapAndSettle(*this, "CreateTeam/Button");
    // Fails the test here if no request has arrived, since at() throws on an empty list.
    const auto request = Server().Requests<Proto::Team::CreateTeamRequest>("CreateTeam").at(0);
    EXPECT_EQ(request.region(), "Égypte");
    // The name is sent with its outer spaces as typed, and the untouched description as a single
    // space.
    EXPECT_EQ(request.name(), " Owls ");
    EXPECT_EQ(request.description(), " ");
}

TEST_F(FoundingTest, ChecksGemsThenTheNameAndSlidesOnlyForTheFirstError) {
    OpenForm([](World& world) { world.account.gems = 99; });
    // Looked up and read anew at each call, because the field moves down by 70, from -146 to -216,
    // to make room for the message.
    const auto descriptionTop = [&] { return Get<Engine::RectTransform>("TeamDescriptionInput")->OffsetMax().y(); };
    EXPECT_EQ(descriptionTop(), -146);
    Tap("CreateTeam/Button");
    Wait(1.4);
    EXPECT_EQ(Text("ErrorMessage"), "You don't have enough gems.");
    EXPECT_NEAR(descriptionTop(), -216, 0.1);

    // 99 gems were too few and 100 are enough, so now the missing name is the error. The field
    // must stand at -216 without any wait, as the room is already there.
    State().ModifyLocalGems(100);
    Tap("CreateTeam/Button");
    EXPECT_EQ(Text("ErrorMessage"), "Your team needs a name.");
    EXPECT_NEAR(descriptionTop(), -216, 0.1);
    EXPECT_EQ(Server().RequestCount("CreateTeam"), 0);
}

} // namespace
