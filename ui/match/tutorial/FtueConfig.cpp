/*
 * Builds the tutorial's script from a table of spins. Steps turns each line into a reply like the
 * server's, adding up the experience and deriving the level bounds, while Floor and MatchAt make
 * the opening state. Each FtueConfig gets messages of its own, so changing one script leaves
 * another as it was. Ftue relies on the step numbers being indices and on the player's place among
 * the away owners.
 */
#include "ui/match/tutorial/FtueConfig.h"

#include "engine/Text.h"
#include "engine/time/WallClock.h"
#include "ui/localization/format/Times.h"

namespace UI::Onboarding {
namespace {

using Proto::Match::SpinResponse;

constexpr int kFirstFloor = 8;
constexpr int kFirstFloorSeconds = 90;
/// The experience at which level 1, 2, 3 and 4 begin.
constexpr std::array kLevelStarts{0, 50, 150, 300};

// Mixes gains and totals: `experience` is what this spin adds, while `level`, `energy` and
// `gloves` are what the player holds afterwards. `prize` fills the reply's reward or shot and
// changes no total by itself, so a line that wins something must also enter it in the totals.
struct Line {
    const char* spin;
    int experience;
    // The player's totals after the spin.
    int level;
    int energy;
    int gloves;
    int addEnemyPower;
    SpinResponse prize = {};
};

SpinResponse Power(int power) {
    SpinResponse response;
    response.mutable_reward()->set_power(power);
    return response;
}

// The line's own `gloves` must include these: the spin that wins 3 also lists 3 as the total.
SpinResponse Gloves(int gloves) {
    SpinResponse response;
    response.mutable_reward()->set_gloves(gloves);
    return response;
}

/// A shot without power is caught.
SpinResponse Shot(const char* keeper, int gloves, int power) {
    SpinResponse response;
    auto& shot = *response.mutable_shot();
    shot.set_bot(true);
    shot.set_username(keeper);
    shot.set_gloves(gloves);
    shot.set_power(power);
    shot.set_score(power > 0);
    return response;
}

// Each spin costs 1 energy, and winnings are already added: three Energy cards take 51 to 60,
// which is 1 paid and 10 won. A line may raise the level only once the summed experience reaches
// that level's start. The first 14 lines give 48, and the next adds 4 for 52, past the 50 of level
// 2; the last line brings the sum to exactly 150, where level 3 begins.
std::vector<Line> Script() {
    return {
        {"Bag_Bag_Bag", 10, 1, 49, 0, 0},
        {"Bag_Glove_Shoot", 2, 1, 48, 0, 0},
        {"Cone_Glove_Shoot", 2, 1, 47, 0, 0},
        {"Shoot_Shoot_Cone", 2, 1, 46, 0, 0},
        {"Cone_Cone_Power", 2, 1, 45, 0, 0},
        {"Power_Power_Power", 3, 1, 44, 0, 0, Power(100)},
        {"Cone_Shoot_Glove", 1, 1, 43, 0, 0},
        {"Bag_Bag_Gift", 4, 1, 42, 0, 0},
        {"Power_Power_Bag", 2, 1, 41, 0, 0},
        {"Cone_Cone_Cone", 5, 1, 40, 0, 0},
        {"Power_Power_Power", 3, 1, 39, 0, 0, Power(100)},
        {"Cone_Shoot_Gift", 1, 1, 38, 0, 0},
        {"Bag_Bag_Bag", 10, 1, 37, 0, 0},
        {"Cone_Glove_Shoot", 1, 1, 36, 0, 0},
        {"Power_Power_Power", 4, 2, 65, 0, 0},
        {"Bag_SE_Cone", 2, 2, 64, 0, 0},
        {"Bag_Bag_Bag", 13, 2, 63, 0, 0},
        {"Power_Power_Power", 4, 2, 62, 0, 0, Power(101)},
        {"Bag_Shoot_Gift", 3, 2, 61, 0, 0},
        {"Shoot_Shoot_Shoot", 4, 2, 60, 0, 0, Shot("Buttercup", 2, 202)},
        {"Power_Power_Bag", 3, 2, 59, 0, 0},
        {"Cone_Shoot_Power", 1, 2, 58, 0, 200},
        {"Bag_Bag_Bag", 13, 2, 57, 0, 0},
        {"Cone_Glove_Shoot", 1, 2, 56, 0, 0},
        {"Glove_Glove_Glove", 3, 2, 55, 3, 0, Gloves(3)},
        {"Bag_Bag_Gift", 5, 2, 54, 3, 0},
        {"Bag_Glove_Energy", 3, 2, 53, 3, 200},
        {"Shoot_Shoot_Shoot", 4, 2, 52, 3, 0, Shot("Twiidle05", 2, 0)},
        {"Cone_Energy_Glove", 1, 2, 51, 3, 0},
        {"Energy_Energy_Energy", 3, 2, 60, 3, 0},
        {"Cone_Gift_Power", 3, 2, 59, 3, 0},
        {"Cone_Cone_Cone", 7, 2, 58, 3, 200},
        {"Glove_Glove_Bag", 3, 2, 57, 3, 0},
        {"Shoot_Shoot_Shoot", 4, 2, 56, 3, 0, Shot("Twiidle05", 1, 202)},
        {"Power_Power_Cone", 1, 2, 55, 3, 0},
        {"Power_Power_Power", 4, 2, 54, 3, 0, Power(101)},
        {"Cone_Cone_Gift", 3, 2, 53, 3, 0},
        {"Shoot_Shoot_Bag", 3, 2, 52, 3, 200},
        {"Cone_Cone_Energy", 3, 2, 51, 3, 0},
        {"TAL_SE_NA", 4, 3, 80, 3, 0, Power(1010)},
    };
}

std::vector<FtueStep> Steps() {
    std::vector<FtueStep> steps;
    int experience = 0;
    for (const Line& line : Script()) {
        experience += line.experience;
        // A copy of the prize, so the reward or shot stays in the reply and the spin and the
        // totals are added around it.
        SpinResponse response = line.prize;
        response.set_spin(line.spin);
        response.set_experience(line.experience);
        auto& profile = *response.mutable_profile();
        profile.set_level(line.level);
        profile.set_experience(experience);
        profile.set_energy(line.energy);
        profile.set_gloves(line.gloves);
        // The size before the push is the new step's index. Power comes from the shot if there is
        // one, otherwise from the reward. The level bounds are neighbours in kLevelStarts: level 2
        // runs from 50 to 150. A line's level must lie between 1 and 3, since `at` throws beyond
        // the table.
        steps.push_back({.stepNo = static_cast<int>(steps.size()),
                         .spinResponse = response,
                         .addPower = response.has_shot() ? response.shot().power() : response.reward().power(),
                         .addEnemyPower = line.addEnemyPower,
                         .nextLevelExp = kLevelStarts.at(line.level),
                         .lastLevelExp = kLevelStarts.at(line.level - 1)});
    }
    return steps;
}

Proto::Match::FloorPlayerState Player(const char* name, int kitNumber, int power, bool bot) {
    Proto::Match::FloorPlayerState player;
    player.set_username(name);
    player.set_kitnumber(kitNumber);
    player.set_power(power);
    player.set_bot(bot);
    return player;
}

FtueConfig::FloorPtr Floor() {
    auto floor = std::make_shared<Proto::Match::SubscriptionFloorState>();
    floor->set_floorid("FTUE");
    floor->set_floor(kFirstFloor);
    // Counted from the moment the script is built, not from when the floor is first shown.
    floor->set_end(FtueConfig::TimeIn(kFirstFloorSeconds));
    *floor->add_homeownerplayers() = Player("Buttercup", 50, 98, true);
    *floor->add_homeownerplayers() = Player("Twindle05", 68, 152, true);
    // The sum of the two owners above, 98 and 152. Ftue raises totals and owners separately, so
    // they must agree from the start.
    floor->set_homepower(250);
    *floor->add_awayownerplayers() = Player("Amigo", 22, 100, true);
    *floor->add_awayownerplayers() = Player("You", 14, 0, false);
    // The first owner's 100 and the player's 0. The player must stay second in the list, because
    // Ftue adds the won power at index 1.
    floor->set_awaypower(100);
    return floor;
}

} // namespace

FtueConfig::FtueConfig() : InitialMatchState(MatchAt(0)), initialFloorState(Floor()), ftueSteps(Steps()) {}

// Makes a new message on each call. Ftue overwrites these team names with translated ones for the
// match itself, but not for the final result.
FtueConfig::MatchPtr FtueConfig::MatchAt(int awayScore) {
    auto match = std::make_shared<Proto::Match::SubscriptionMatchState>();
    match->mutable_score()->set_awayscore(awayScore);
    match->mutable_hometeam()->set_teamname("Their Team");
    match->mutable_awayteam()->set_teamname("Your Team");
    return match;
}

std::string FtueConfig::TimeIn(int seconds) {
    return Engine::ToStd(Times::ToText(Engine::WallClock::Now().addSecs(seconds)));
}

} // namespace UI::Onboarding
