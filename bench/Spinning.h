#pragma once

#include "bench/FrameMeter.h"
#include "tests/robustness/Ordeal.h"

namespace Bench {

/// A returning player on a floor that lasts, with energy for as many spins as a measurement needs, while the other
/// players spin and chat.
class Spinning {
public:
    Spinning(Testing::Ordeal& game, FrameMeter& meter);

    /// Holds the attack button until auto-spin runs.
    void StartAutoSpin();
    void StopAutoSpin();
    /// Stops auto-spin and answers what comes up until the floor is at rest.
    void Calm();
    /// Runs frames of `seconds` until `spins` more have been shown, answering what comes up on the way. Auto-spin
    /// is started again whenever it has ended.
    void Spin(int spins, double seconds);

    /// For a measurement that has got stuck.
    static std::string OnScreen();

    int completions = 0;

private:
    /// What a player taps on a reward or a minigame, if one is shown.
    QQuickItem* PopupAnswer() const;
    void Answer(QQuickItem* answer);

    Testing::Ordeal& _game;
    FrameMeter& _meter;
    QObject _listener;
};

} // namespace Bench
