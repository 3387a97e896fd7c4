/*
 * Checks the figures the client derives for a stadium: levels, capacity, bonuses, prices and the
 * cost of finishing early. SetUp replaces the stadium rules in the settings reply with small round
 * ones, so the expected numbers can be worked out by hand. A test then adds facilities to its own
 * copy of the team and calls Refreshed, which passes that team through the normal update path.
 */
#include "ui/meta/stadium/StadiumInfo.h"

#include "engine/time/WallClock.h"
#include "tests/support/GameTest.h"
#include "ui/localization/format/Times.h"

namespace UI::Meta {
namespace {

using Proto::Settings::MARKETING;
using Proto::Settings::STAFF;
using Proto::Settings::TRAINING_GROUND;

/// Rules for the training ground alone: five levels, a bonus of 3 each, an hour to build, 4 coins a minute.
class StadiumInfoTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The rewrite must be in place before the game starts, because the settings are loaded
        // then. The team is copied afterwards and emptied of facilities, so a test has just those
        // it adds.
        Server().Rewrite([](const std::string&, Standin::Message& reply) {
            if (auto* settings = dynamic_cast<Proto::Settings::GameSettings*>(&reply))
                WriteRules(*settings->mutable_team()->mutable_stadium());
        });
        StartGame();
        team = *State().GetPlayerTeam();
        team.clear_stadiumfacilities();
    }

    static void WriteRules(Proto::Settings::TeamStadiumSetting& rules) {
        rules.Clear();
        rules.set_teamcoinperminute(4);
        auto& facility = *rules.add_facilities();
        facility.set_id(TRAINING_GROUND);
        facility.set_buildingname("game.teamScreen.stadium.trainingGround");
        facility.set_maxlevel(5);
        facility.set_rewardbonuseverylevel(3);
        for (int level = 1; level <= 5; ++level) {
            auto& record = *facility.add_levels();
            record.set_level(level);
            record.set_brickprice(level * 100);
            record.set_minutestobuild(60);
        }
    }

    // The reference points into team, so a test may go on changing the facility. The client sees
    // the change after the next call to Refreshed.
    Proto::Team::TeamStadiumFacility& Add(Proto::Settings::StadiumFacilityId id, int level) {
        auto& facility = *team.add_stadiumfacilities();
        facility.set_id(id);
        facility.set_level(level);
        facility.set_status(Proto::Team::READY);
        return facility;
    }

    /// Lets no time pass.
    StadiumInfo& Refreshed() {
        Server().Script("GetTeam", team);
        State().UpdatePlayerTeamAsync();
        StepBy(0);
        return State().GetStadiumInfo();
    }

    Proto::Team::GetTeamResponse team;
};

TEST_F(StadiumInfoTest, CountsEveryFacilityButShowsOnlyThoseWithRules) {
    auto& training = Add(TRAINING_GROUND, 2);
    Add(MARKETING, 1);
    Add(static_cast<Proto::Settings::StadiumFacilityId>(42), 3);
    StadiumInfo& stadium = Refreshed();
    // The unknown id 42 counts too: 2 + 1 + 3 = 6.
    EXPECT_EQ(stadium.Level(), 6);
    EXPECT_EQ(stadium.Capacity(), 200);
    EXPECT_FALSE(stadium.GetFacilityInfo(MARKETING).CanBeShown());
    EXPECT_EQ(stadium.GetFacilityInfo(STAFF).Status(), Proto::Team::INACTIVE);

    // Spaces around the name and its case must not matter.
    const StadiumFacilityInfo& info = stadium.GetFacilityInfo(StadiumFacilityType::ComparisonKey(" training_ground "));
    EXPECT_TRUE(info.CanBeShown());
    // At 3 per level, level 2 gives 6 and level 3 gives 9. The price of level 3 is 3 * 100 bricks.
    EXPECT_EQ(info.BonusRewardText(), "+6%");
    EXPECT_EQ(info.NextBonusReward(), 9);
    EXPECT_EQ(info.NextLevelConstructionPrice(), 300);

    // The largest int checks that adding the other levels does not overflow: the capacity stops at
    // INT_MAX, and the bonus stays at that of level 5, 5 * 3 = 15. The references taken earlier
    // must show the refreshed values.
    training.set_level(INT_MAX);
    Refreshed();
    EXPECT_TRUE(info.IsAtMaxLevel());
    EXPECT_EQ(info.NextBonusReward(), 15);
    EXPECT_EQ(stadium.Capacity(), INT_MAX);
}

TEST_F(StadiumInfoTest, PricesTheRestOfAConstructionByTheStartedMinute) {
    auto& training = Add(TRAINING_GROUND, 1);
    training.set_status(Proto::Team::CONSTRUCTION);
    training.set_constructionend(Times::ToText(Engine::WallClock::Now().addSecs(15 * 60)).toStdString());
    const StadiumFacilityInfo& info = Refreshed().GetFacilityInfo(TRAINING_GROUND);
    EXPECT_EQ(info.ConstructionRestrictions(), ConstructionRestrictions::SimultaneousConstructionForbidden);
    // With 15 of 60 minutes left, 45 / 60 is done, and the rest costs 15 * 4 = 60 coins.
    EXPECT_DOUBLE_EQ(info.ConstructionProgress(), 0.75);
    EXPECT_EQ(info.SpeedUpCost(), 60);

    // After 59 seconds 14:01 is left, which still counts as 15 minutes. One second later exactly
    // 14 remain, so the cost is 14 * 4 = 56. No refresh is needed, as the figures follow the
    // clock.
    SkipWallTime(59);
    EXPECT_EQ(info.SpeedUpCost(), 60);
    SkipWallTime(1);
    EXPECT_EQ(info.SpeedUpCost(), 56);
    SkipWallTime(3600);
    EXPECT_EQ(info.SpeedUpCost(), 0);
    EXPECT_DOUBLE_EQ(info.ConstructionProgress(), 1);
}

} // namespace
} // namespace UI::Meta
