#pragma once

#include "tests/robustness/Ordeal.h"

namespace Testing {

/// One step of a route: a tap on a path, or anything else.
struct Move {
    Move(const char* path);
    template <std::invocable<Ordeal&> Action>
    Move(Action action) : make(std::move(action)) {}

    std::function<void(Ordeal&)> make;
};

/// How a player makes the client call a method. The last move causes the call.
struct Route {
    std::string method;
    std::vector<Move> moves;
    /// Whether screens all over the game read the reply.
    bool readEverywhere = false;

    friend void PrintTo(const Route& route, std::ostream* out) { *out << route.method; }
};

/// One for each call and stream of the client whose reply has any member.
const std::vector<Route>& Routes();

} // namespace Testing
