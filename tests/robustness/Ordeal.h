#pragma once

#include "tests/robustness/Controls.h"
#include "tests/robustness/Trail.h"
#include "tests/support/GameTest.h"

#include <set>

namespace Testing {

/// A game that is ill-treated. It may log what it likes about the server and the player, but a fault of its own
/// scenes (a QML error, a missing object, a warning from Qt) fails the test.
class Ordeal : public Trail, public GameTest {
public:
    Ordeal(Config::GameType edition, std::uint32_t seed);
    ~Ordeal() override;

    /// Scrolls the control into view and presses on it, whatever takes the press. The pointer stays down.
    QPointF PressOn(const Control& control, QPointF at = {0.5, 0.5});
    /// Draws the window, which the driver otherwise never does.
    void Draw();
    /// Starts the client anew, as a player does who has closed it.
    void Restart();

    /// Opens the developer screen to the player.
    bool developerBuild = false;

private:
    void TestBody() override {}

    std::set<std::string> _ownFaults;
    Engine::Log::Listener _listener;
    QObject _sceneWatch;
};

} // namespace Testing
