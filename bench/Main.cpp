// The game's figures under load, each printed beside its limit. One part runs per process, so that the memory of
// one does not count in another:
//
//   bench_game startup|spinning|screens|growth|chat [spins]
#include "bench/Figures.h"
#include "bench/Parts.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <map>

int main(int argc, char** argv) {
    const std::map<std::string, void (*)(Bench::Figures&, int)> parts{
        {"startup", Bench::Startup}, {"spinning", Bench::SpinningFrames},
        {"screens", Bench::Screens}, {"screens-visited", Bench::ScreensVisited},
        {"growth", Bench::Growth},   {"chat", Bench::ChatLines}};
    const auto part = argc >= 2 ? parts.find(argv[1]) : parts.end();
    if (part == parts.end()) {
        fmt::print(stderr, "usage: bench_game startup|spinning|screens|growth|chat [spins]\n");
        return 2;
    }
    constexpr int kSpins = 10'000;
    Bench::Figures figures;
    try {
        part->second(figures, argc >= 3 ? std::stoi(argv[2]) : kSpins);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The {0} part could not be measured: {1}\n", part->first, error.what());
        std::fflush(stdout);
        std::_Exit(2);
    }
    // Qt's and the driver's objects that outlive main end in no safe order.
    std::fflush(stdout);
    std::_Exit(figures.AllHeld() ? 0 : 1);
}
