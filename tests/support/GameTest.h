#pragma once

#include "config/GameType.h"
#include "network/StateManager.h"
#include "standin/Server.h"
#include "tests/support/driver/Driver.h"

#include <concepts>

namespace App {
class Application;
}

namespace Testing {

/// The whole client against a stand-in server in the same process, over real sockets and on the driver's clock.
///
///     TEST_F(ShopTest, SellsEnergy) {
///         Server().WithWorld([](Standin::World& world) { world.account.energy = 3; });
///         StartGame();
///         Tap("ShopButton");
///     }
class GameTest : public Driver {
public:
    explicit GameTest(Config::GameType edition = Config::GameType::Tirn);
    ~GameTest() override;

    /// Both are read when the server is first used. Other players stay idle unless `othersAct` is set.
    Config::GameType edition;
    Standin::Options serverOptions;
    /// Whether the game scene keeps its first-match hints, which take every tap and hide the popups. Set for a new
    /// player.
    bool matchOnboarding = false;

    /// Started on first use, and kept when the client restarts.
    Standin::Server& Server();
    static Network::StateManager& State() { return Network::StateManager::Instance(); }

    /// Starts a client, in place of a running one and over the same stored data, and runs it until the game scene
    /// has received its first replies.
    void StartGame();
    /// The same for a player who is new to the server, until the tutorial is triggered in the entry scene.
    void StartAsNewPlayer();
    /// The same, but only until the entry scene has loaded.
    void Launch();
    /// Makes the client without running a frame: the time to arrange `Platform::Prefs()` and the other services.
    /// The next of the three calls above goes on with this client.
    void Prepare();
    /// Ends the client as closing its window does.
    void Quit();

    /// `scene` is "Entry", "Registration" or "Game".
    bool IsInScene(const QString& scene) const;
    void WaitForScene(const QString& scene, double seconds = 20, int line = __builtin_LINE());
    /// Lets game time pass in frames of half a second, far faster than `Wait`.
    void FastForward(double seconds);
    /// Leaves the app for the background and returns to it.
    void PauseAndResume();

protected:
    void BeforeFrame() override;

private:
    std::unique_ptr<Standin::Server> _server;
    std::unique_ptr<App::Application> _application;
    QObject _sceneListener;
    bool _launched = false;
};

/// For a test that holds in all three editions: derive the suite from it, write `TEST_P`, and add
/// `IN_EVERY_EDITION(Suite);`.
class EditionTest : public GameTest, public testing::WithParamInterface<Config::GameType> {
public:
    EditionTest() : GameTest(GetParam()) {}
};

namespace Detail {

/// A fixture is abstract until a test gives it a body, so whether it takes the edition is asked of a probe.
template <class Fixture>
struct EditionProbe final : Fixture {
    using Fixture::Fixture;
    void TestBody() override {}
};

template <class Fixture>
concept TakesEdition = std::constructible_from<EditionProbe<Fixture>, Config::GameType>;

} // namespace Detail

/// The same for the tests of a fixture that derives from `GameTest`: `using HubLook = InEdition<Hub>;`, then
/// `TEST_P(HubLook, ...)` and `IN_EVERY_EDITION(HubLook);`. A fixture that starts its game when it is made takes the
/// edition in a public constructor; another has it set before its test starts.
template <class Fixture>
class InEdition : public Fixture, public testing::WithParamInterface<Config::GameType> {
public:
    InEdition() requires Detail::TakesEdition<Fixture> : Fixture(GetParam()) {}
    InEdition() requires(!Detail::TakesEdition<Fixture>) { this->edition = GetParam(); }
};

} // namespace Testing

#define IN_EVERY_EDITION(Suite)                                                                                        \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Editions, Suite,                                                                                               \
        testing::Values(Config::GameType::Tirn, Config::GameType::Talsena, Config::GameType::Drovaline),               \
        [](const auto& test) { return Config::EditionName(test.param).toStdString(); })

/// For a suite whose parameter is an edition and a language: `IN_EVERY_EDITION_AND_LANGUAGE(Suite, "German", ...)`.
#define IN_EVERY_EDITION_AND_LANGUAGE(Suite, ...)                                                                      \
    INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, Suite,                                                              \
                             testing::Combine(testing::Values(Config::GameType::Tirn, Config::GameType::Talsena,       \
                                                              Config::GameType::Drovaline),                            \
                                              testing::Values(__VA_ARGS__)),                                           \
                             [](const auto& test) {                                                                    \
                                 return Config::EditionName(std::get<0>(test.param)).toStdString() +                   \
                                        std::get<1>(test.param);                                                       \
                             })
