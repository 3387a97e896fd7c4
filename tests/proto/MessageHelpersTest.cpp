/*
 * Checks the helpers that sit on top of the generated messages: enum values to names and back,
 * field-by-field equality, and JSON text. The tests share no state; each builds its messages,
 * calls one helper and compares the result with a literal, so the literals here fix the helpers'
 * behaviour.
 */
#include "proto/EnumNames.h"
#include "proto/MessageEquality.h"
#include "proto/MessageJson.h"
#include "proto/Messages.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Proto::Equals;
using Proto::FromNameInCode;
using Proto::NameInCode;

TEST(EnumNames, AValueGivesItsNameInCode) {
    EXPECT_EQ(NameInCode(Proto::Match::LC_FIRST_ROUND), "LcFirstRound");
    EXPECT_EQ(NameInCode(Proto::Match::PVP_1v1), "Pvp1V1");
    // A number that the enum doesn't declare comes out as its decimal text.
    EXPECT_EQ(NameInCode(static_cast<Proto::Match::MatchType>(-12)), "-12");
}

TEST(EnumNames, OnlyTheEnumsWholeNameIsDroppedAsAPrefix) {
    EXPECT_EQ(NameInCode(Proto::Settings::TROPHY_SETTINGS_ID_DEFAULT), "Default");
    EXPECT_EQ(NameInCode(Proto::Match::CUP_POSITION_DEFAULT), "CupPositionDefault");
    EXPECT_EQ(NameInCode(Proto::Gift::GIFTED_PLAYER_DEFAULT), "GiftedPlayerDefault");
}

TEST(EnumNames, ANameIsReadWhateverItsCaseAndUnderscores) {
    using Proto::Settings::TrophySettingsId;
    for (const char* text : {"WORLD_CUP", "WorldCup", "worldcup", "_wor_ld_cup"})
        EXPECT_EQ(FromNameInCode<TrophySettingsId>(text), Proto::Settings::WORLD_CUP) << text;
    // The shortened name must lead back to the value whose full name has the prefix.
    EXPECT_EQ(FromNameInCode<TrophySettingsId>("default"), Proto::Settings::TROPHY_SETTINGS_ID_DEFAULT);
    EXPECT_EQ(FromNameInCode<Proto::Match::MatchType>("PVP_1v1"), Proto::Match::PVP_1v1);

    // Part of a name, a longer name, a blank or a number isn't a match; digits aren't read back
    // even though NameInCode can produce them.
    for (const char* text : {"", "_", "WORLD", "WORLD_CUPS", "WORLD CUP", "2", "Wörld_Cup"})
        EXPECT_EQ(FromNameInCode<TrophySettingsId>(text), std::nullopt) << text;
}

TEST(MessageEquality, DeclaredFieldsCountAndUnknownOnesDoNot) {
    Proto::Settings::TimeLimitedOffer offer;
    offer.mutable_reward()->set_energy(5);

    Proto::Settings::TimeLimitedOffer other;
    // 12 04 opens field 2 with four bytes: 08 05 is energy 5, and 78 01 is field 15 with value 1.
    ASSERT_TRUE(other.ParseFromString("\x12\x04\x08\x05\x78\x01")); // The reward holds an undeclared field 15.
    EXPECT_TRUE(Equals(offer, other));

    // Merely creating the sub-message makes it present, and present but empty differs from absent.
    other.mutable_timerange();
    EXPECT_FALSE(Equals(offer, other));

    other = offer;
    other.mutable_reward()->set_energy(6);
    EXPECT_FALSE(Equals(offer, other));

    EXPECT_FALSE(Equals(Proto::Settings::WorldCupSetting(), Proto::Settings::LeagueCupSetting()));
}

TEST(MessageEquality, FloatsCompareAsNumbers) {
    Proto::League::LeagueGroupTeam row;
    row.set_points(-0.0F);
    EXPECT_TRUE(Equals(row, Proto::League::LeagueGroupTeam()));

    row.set_points(1.5F);
    EXPECT_FALSE(Equals(row, Proto::League::LeagueGroupTeam()));

    row.set_points(std::numeric_limits<float>::quiet_NaN());
    // NaN is unequal to itself as a number, so a copy differs, yet a message still equals itself
    // as the same object.
    EXPECT_TRUE(Equals(row, row));
    EXPECT_FALSE(Equals(row, Proto::League::LeagueGroupTeam(row)));
}

TEST(MessageJson, IsOneLineWithSchemaNamesAndWithoutDefaults) {
    Proto::Reward::GameReward reward;
    reward.set_rewardid("a\nb");
    reward.set_type(Proto::Reward::LEVEL_UP);
    (*reward.mutable_rewardmetadata())["level"] = "3";
    EXPECT_EQ(Proto::ToJson(reward), R"({"rewardId":"a\nb","type":"LEVEL_UP","rewardMetadata":{"level":"3"}})");
}

} // namespace
