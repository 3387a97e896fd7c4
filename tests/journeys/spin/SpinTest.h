#pragma once

#include "tests/support/GameTest.h"

namespace Testing {

/// A player on a floor that outlasts the test, with the steps of a spin.
class SpinTest : public GameTest {
public:
    explicit SpinTest(Config::GameType edition = Config::GameType::Tirn);

    /// Starts the game and opens the floor of a friendly that is ready to be played.
    void EnterFloor(int ownSide = Standin::kHome);
    void SetFreeLiveSpin(int value);

    /// A reply that gives 7 experience and leaves the player at level 24 with 2 gloves.
    static Proto::Match::SpinResponse Reply(const std::string& spin);
    /// Taps the attack button and runs until the cards begin to turn.
    void Spin(const Proto::Match::SpinResponse& reply);
    void Spin(const std::string& cards);
    /// Runs until the cards are face down again, and gives the seconds that this took.
    double Finish();
    void HoldAttackButton();

    int SpinsSent();
    qint64 Experience() const;
    /// The file name, without its ending, of what a picture shows.
    QString Sprite(const Target& picture) const;
    QStringList CardSprites() const;

    /// The names of the sounds played so far.
    QStringList sounds;
    int completions = 0;

private:
    void TapUntilReveal();

    QObject _listener;
    int _reveals = 0;
};

} // namespace Testing
