#pragma once

#include "tests/robustness/Chance.h"
#include "tests/robustness/Ordeal.h"

namespace Testing {

/// Gives the player a reward of any type, with every detail that some type reads.
void GrantAnyReward(Standin::World& world, Chance& chance);

/// What the server and the other players do to a game: faults of every kind, and changes behind its back.
class Mischief {
public:
    Mischief(Ordeal& game, std::uint32_t seed) : _game(game), _chance(seed) {}

    /// Called once for each action of the player; most calls do nothing.
    void Stir();
    /// Lifts every fault. Tells whether one of them has left the client without a valid token.
    bool Stop();

private:
    void InjectFault();
    void ChangeWorld(Standin::World& world);
    void LiftFaults();

    Ordeal& _game;
    Chance _chance;
    int _actionsUntilLifted = 0;
    bool _tokensRevoked = false;
};

} // namespace Testing
