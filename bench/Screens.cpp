#include "bench/FrameMeter.h"
#include "bench/Parts.h"
#include "tests/robustness/Routes.h"

#include <span>

namespace Bench {
namespace {

constexpr double kSwitchLimit = 50;
constexpr double kMemoryRatio = 2;

} // namespace

void Screens(Figures& figures, int /*spins*/) {
    std::vector<double> frames;
    std::vector<std::string> stuck;
    double gameMegabytes = 0;
    double afterFirstRoute = 0;
    const auto& routes = Testing::Routes();
    for (const Testing::Route& route : routes) {
        Testing::Ordeal game(Config::GameType::Tirn, 1);
        FrameMeter meter(game);
        try {
            // The first move starts the game; the rest switch screens and open popups.
            route.moves.front().make(game);
            meter.Restart();
            for (const Testing::Move& move : std::span(route.moves).subspan(1))
                move.make(game);
            game.Step(30);
        } catch (const std::exception& error) {
            stuck.push_back(route.method + ": " + error.what());
        }
        frames.insert(frames.end(), meter.whole.begin(), meter.whole.end());
        if (&route == &routes.front())
            afterFirstRoute = ResidentMegabytes();
        if (&route == &routes.back())
            gameMegabytes = ResidentMegabytes();
    }
    for (const std::string& route : stuck)
        Figures::Note("a route stopped early: " + route);
    const auto slow = std::ranges::count_if(frames, [](double frame) { return frame > kSwitchLimit; });
    Figures::Note(fmt::format("{0} frames on {1} routes, {2} over {3:.0f} ms; 99th percentile {4:.1f} ms",
                              frames.size(), routes.size(), slow, kSwitchLimit, Percentile(frames, 0.99)));
    figures.AtMost("slowest frame of a screen switch or popup", Percentile(frames, 1), kSwitchLimit, "ms");

    const double bareMegabytes = BareWindowMegabytes();
    Figures::Note(fmt::format("resident: game {0:.0f} MB after the first route and {1:.0f} MB after the last, bare "
                              "window {2:.0f} MB; each route plays a new game in this process, beside its stand-in",
                              afterFirstRoute, gameMegabytes, bareMegabytes));
    figures.AtMost("resident memory after every screen / bare window's", gameMegabytes / bareMegabytes, kMemoryRatio,
                   "x");
}

} // namespace Bench
