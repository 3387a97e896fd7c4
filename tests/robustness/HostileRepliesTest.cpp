/*
 * Plays the game against a server whose replies are spoilt and expects it to survive. Hostility
 * hooks into the server and hands each reply to a callback, which may empty, fill or mutate it.
 * One test takes a route for each method and spoils just that method's replies; the other spoils
 * replies of nearly all methods during a long random session, then restarts with sound replies and
 * must get back to spinning. A Monkey supplies the player's actions in both.
 */
#include "tests/robustness/Effort.h"
#include "tests/robustness/Mischief.h"
#include "tests/robustness/Monkey.h"
#include "tests/robustness/Mutator.h"
#include "tests/robustness/Routes.h"
#include "tests/robustness/WayBack.h"

#include <google/protobuf/util/message_differencer.h>

#include <atomic>

namespace Testing {
namespace {

using google::protobuf::util::MessageDifferencer;
using Standin::Message;

/// Spoils replies for as long as it lives, and counts those that left the server changed or empty, and fit to be
/// received.
class Hostility {
public:
    /// Tells whether it has chosen that reply.
    using Spoil = std::function<bool(const std::string& method, Message&)>;

    // The hook keeps `this`, so it must not outlive the object; the destructor replaces it with an
    // empty one.
    Hostility(Standin::Server& server, Spoil spoil) : _server(server) {
        server.Rewrite([this, spoil = std::move(spoil)](const std::string& method, Message& reply) {
            constexpr std::size_t kLargestMessage = 4 << 20;
            // Holds the original for the comparison and afterwards serves as the target of the
            // trial parse.
            const std::unique_ptr<Message> other(reply.New());
            other->CopyFrom(reply);
            // An unchanged reply doesn't count unless it is empty, since a message without fields
            // can't be changed at all.
            if (!spoil(method, reply) || (reply.ByteSizeLong() > 0 && MessageDifferencer::Equals(*other, reply)))
                return;
            Trail::Note("server: spoils a reply of " + method);
            // A reply of 4 MiB or more, or one that doesn't parse back, isn't counted as
            // delivered.
            if (reply.ByteSizeLong() < kLargestMessage && other->ParseFromString(reply.SerializeAsString()))
                ++delivered;
        });
    }
    ~Hostility() { _server.Rewrite({}); }

    std::atomic<int> delivered = 0;

private:
    Standin::Server& _server;
};

using HostileRepliesTest = testing::TestWithParam<Route>;

TEST_P(HostileRepliesTest, BreakNothing) {
    enum Round { Empty, Defaults, FirstMutated };
    // That makes 2 + 1 = 3 rounds in the short form and 2 + 7 = 9 in the long one, where the
    // percentages start over: round 6 uses 10 again.
    constexpr int kRounds = FirstMutated + Effort(1, 7);
    constexpr std::array kPercents{10.0, 30.0, 3.0, 60.0};
    const Route& route = GetParam();

    for (int round = 0; round < kRounds; ++round) {
        // Follows from the length of the name, so runs repeat. Ten letters in round 1 of 3 give 10
        // * 3 + 1 = 31 with no shift, and edition (31 + 10) % 3 = 2, Drovaline.
        const std::uint32_t seed = Seed(static_cast<int>(route.method.size()) * kRounds + round);
        Ordeal game(kEditions[(seed + route.method.size()) % kEditions.size()], seed);
        // The moves up to the last one run with sound replies, to reach the place from which the
        // last calls the method. A route needs at least one move.
        for (const Move& move : std::span(route.moves).first(route.moves.size() - 1))
            move.make(game);

        Mutator mutator(seed);
        const Hostility hostility(game.Server(), [&](const std::string& method, Message& reply) {
            if (method != route.method)
                return false;
            if (round == Empty)
                reply.Clear();
            else if (round == Defaults)
                Mutator::FillWithDefaults(reply);
            else
                mutator.Mutate(reply, kPercents[(round - FirstMutated) % kPercents.size()]);
            return true;
        });
        Trail::Note(fmt::format("round {0}", round));
        route.moves.back().make(game);
        game.WaitUntil([&] { return hostility.delivered > 0; }, 5);
        game.FastForward(2);
        game.Draw();

        // The hook is still in force here, so later replies of the same method are spoilt too.
        Monkey monkey(game, seed);
        for (int action = (route.readEverywhere ? 8 : 1) * Effort(6, 20); action > 0; --action)
            monkey.Act();
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, HostileRepliesTest, testing::ValuesIn(Routes()),
                         [](const auto& test) { return test.param.method; });

using HostileServerTest = testing::TestWithParam<int>;

TEST_P(HostileServerTest, BreaksNothingAndLeavesNoLastingHarm) {
    const std::uint32_t seed = Seed(GetParam());
    Ordeal game(kEditions[seed % kEditions.size()], seed);
    // Must be set before the restart below. With no shift, the long form plays seeds 1, 5 and 9 as
    // a new player.
    game.serverOptions.newPlayer = game.matchOnboarding = seed % 4 == 1;
    {
        // Chance and mutator are declared before the hook that refers to them, so that they are
        // destroyed after it.
        Chance chance(seed);
        Mutator mutator(seed);
        const Hostility hostility(game.Server(), [&](const std::string& method, Message& reply) {
            // Keeps the list of routes complete: a method whose reply has fields must appear
            // there.
            EXPECT_TRUE(reply.GetDescriptor()->field_count() == 0 ||
                        std::ranges::count(Routes(), method, &Route::method))
                << method << " has no route";
            // Login replies stay intact, and so do about half of the others.
            if (method == "GuestLogin" || chance.Percent(50))
                return false;
            mutator.Mutate(reply, chance.Pick({1, 3, 10}));
            return true;
        });
        Monkey monkey(game, seed);
        game.Restart();
        for (int action = Effort(200, 1000); action > 0; --action) {
            if (chance.Percent(2))
                game.Server().WithWorld([&](Standin::World& world) { GrantAnyReward(world, chance); });
            monkey.Act();
        }
        EXPECT_GT(hostility.delivered, 0);
    }
    // The block's end has removed the hook, so what still goes wrong from here on is damage that
    // outlasted the bad replies.
    game.Restart();
    EXPECT_TRUE(GetBackToSpinning(game));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileServerTest, testing::Range(0, Effort(3, 12)));

} // namespace
} // namespace Testing
