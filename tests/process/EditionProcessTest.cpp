#include "tests/support/process/Program.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using RealProcess = testing::TestWithParam<std::string>;

TEST_P(RealProcess, ReachesTheGameSceneAndEndsWhenItsWindowIsClosed) {
    constexpr int kPromptMilliseconds = 8000;
    const QString edition = QString::fromStdString(GetParam());
    const StandinProgram server(edition);
    Program game(edition.toLower(), {}, server.GameEnvironment());

    // The scene is the edition's name plus "Game", such as TirnGame, while the program's name is
    // in lower case.
    game.WaitForLog("Showing the scene " + edition + "Game.");
    game.CloseWindow();

    EXPECT_EQ(game.WaitForExit(kPromptMilliseconds), 0) << game.Log().toStdString();
    // A clean exit code does not rule out script errors, which show up in the log with a .qml:
    // position.
    EXPECT_THAT(game.Log().toStdString(), testing::Not(testing::ContainsRegex("Exception|\\.qml:")));
}

INSTANTIATE_TEST_SUITE_P(Editions, RealProcess, testing::Values("Tirn", "Talsena", "Drovaline"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace Testing
