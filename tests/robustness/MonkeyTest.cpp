/*
 * Sets a random player loose on the game, in one seeded run for each pair of edition and shard. A
 * round mixes the interference of Mischief with the actions of Monkey, then stops the interference
 * and requires that the player can still reach a spin and see its result. The places reached are
 * printed once all rounds have passed.
 */
#include "tests/robustness/Monkey.h"
#include "tests/robustness/Effort.h"
#include "tests/robustness/Mischief.h"
#include "tests/robustness/WayBack.h"

namespace Testing {
namespace {

// The long form makes 100,000 actions in each edition.
constexpr int kShards = Effort(2, 20);
constexpr int kRounds = Effort(2, 20);
constexpr int kActionsPerRound = 250;

using MonkeyTest = testing::TestWithParam<std::tuple<Config::GameType, int>>;

TEST_P(MonkeyTest, BreaksNothingAndCanAlwaysGetBackToSpinning) {
    const auto [edition, shard] = GetParam();
    // A shard is below kShards, so each pair has a number of its own: with 20 shards, shard 3 of
    // the edition with value 1 gives 23.
    const std::uint32_t seed = Seed(kShards * static_cast<int>(edition) + shard);
    Ordeal game(edition, seed);
    // The remainders combine the options differently: shard 1 is a new player with match
    // onboarding, shard 14 has free spins and the developer build. They are set before Restart, so
    // that the first start already has them.
    game.serverOptions.newPlayer = shard % 4 == 1;
    game.matchOnboarding = shard % 2 == 1;
    game.developerBuild = shard % 5 == 4;
    game.Server().WithWorld([freeSpins = shard % 3 == 2](Standin::World& world) {
        world.rules.mutable_events()->mutable_values()->mutable_freelivespin()->set_isenabled(freeSpins);
    });
    Monkey monkey(game, seed);
    Mischief mischief(game, ~seed);
    game.Restart();

    for (int round = 0; round < kRounds; ++round) {
        for (int action = 0; action < kActionsPerRound; ++action) {
            mischief.Stir();
            monkey.Act();
        }
        // The client signs in once per start.
        if (mischief.Stop())
            game.Restart();
        if (!GetBackToSpinning(game)) {
            game.Screenshot(QString("stuck-%1").arg(seed));
            const std::string serverTeam = game.Server().WithWorld(
                [](const Standin::World& world) { return world.me.team ? world.me.team->id : std::string("none"); });
            FAIL() << "The player is stuck after round " << round << ", in team "
                   << GameTest::State().GetUserProfile()->currentteamid() << " by the client's profile and "
                   << serverTeam << " on the server";
        }
    }
    fmt::print("Reached: {0}\n", fmt::join(monkey.Places(), " "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Combine(testing::ValuesIn(kEditions), testing::Range(0, kShards)),
                         [](const auto& test) {
                             return fmt::format("{0}{1}", Config::EditionName(std::get<0>(test.param)),
                                                std::get<1>(test.param));
                         });

} // namespace
} // namespace Testing
