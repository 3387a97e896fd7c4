#include "bench/FrameMeter.h"
#include "bench/Parts.h"
#include "tests/robustness/Controls.h"
#include "tests/robustness/Routes.h"
#include "tests/support/process/Program.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <span>
#include <unistd.h>

namespace Bench {
namespace {

constexpr double kSwitchLimit = 50;
constexpr double kMemoryRatio = 2;
/// The memory is measured by a process of its own, which plays every route and may take many minutes on a busy
/// machine.
constexpr int kVisitMilliseconds = 60 * 60 * 1000;
constexpr const char* kVisitedLine = "Resident after every screen: ";

/// Closes what a restart shows over the screen, such as rewards that earlier routes have left to claim, as a player
/// does who wants to get on.
void ClosePopups(Testing::Ordeal& game) {
    constexpr int kMostPopups = 12;
    for (int popup = 0; popup < kMostPopups; ++popup) {
        const QList<QQuickItem*> shown = game.Get("PopupLayer")->childItems();
        if (std::ranges::none_of(shown, [](const QQuickItem* item) { return Engine::IsShown(item); }))
            return;
        const Testing::Control* innermost = nullptr;
        const std::vector<Testing::Control> controls = Testing::ReachableControls();
        for (const Testing::Control& control : controls) {
            if (control.item && control.path.contains(u"PopupLayer/") &&
                (!innermost || control.path.size() > innermost->path.size()))
                innermost = &control;
        }
        if (!innermost)
            return;
        game.PressAt(Testing::PointOn(innermost->item));
        game.Release();
        game.FastForward(2);
    }
}

/// Plays a route's moves; the first starts the game, the rest switch screens and open popups. Returns why the
/// route stopped early, if it did.
std::optional<std::string> Play(const Testing::Route& route, Testing::Ordeal& game, FrameMeter* meter,
                                bool sharedWorld = false) {
    try {
        route.moves.front().make(game);
        if (sharedWorld)
            ClosePopups(game);
        if (meter)
            meter->Restart();
        for (const Testing::Move& move : std::span(route.moves).subspan(1))
            move.make(game);
        game.Step(30);
    } catch (const std::exception& error) {
        return route.method + ": " + error.what();
    }
    return std::nullopt;
}

/// Runs `ScreensVisited` in a process of its own and reads its figure.
double VisitedMegabytes() {
    if (!QCoreApplication::instance()) {
        static int count = 1;
        static char name[] = "bench_game";
        static char* arguments[] = {name, nullptr};
        static QCoreApplication application(count, arguments);
    }
    Testing::Program visit("bench_game", {"screens-visited"});
    if (visit.WaitForExit(kVisitMilliseconds) != 0)
        throw std::runtime_error("The game that visits every screen did not finish:\n" +
                                 visit.Log().right(2000).toStdString());
    const QRegularExpressionMatch figure =
        QRegularExpression(QString(kVisitedLine) + R"(([0-9.]+) MB)").match(visit.Log());
    if (!figure.hasMatch())
        throw std::runtime_error("The game that visits every screen gave no figure.");
    return figure.captured(1).toDouble();
}

} // namespace

void Screens(Figures& figures, int /*spins*/) {
    std::vector<double> frames;
    std::vector<std::string> stuck;
    double afterAllGames = 0;
    const auto& routes = Testing::Routes();
    for (const Testing::Route& route : routes) {
        Testing::Ordeal game(Config::GameType::Tirn, 1);
        FrameMeter meter(game);
        meter.keepParts = true;
        if (auto stopped = Play(route, game, &meter))
            stuck.push_back(*stopped);
        for (std::size_t frame = 0; frame < meter.whole.size(); ++frame) {
            if (meter.whole[frame] > kSwitchLimit)
                Figures::Note(fmt::format("{0:.1f} ms in frame {1} of {2}: {3}", meter.whole[frame], frame,
                                          route.method, meter.parts[frame]));
        }
        frames.insert(frames.end(), meter.whole.begin(), meter.whole.end());
        if (&route == &routes.back())
            afterAllGames = ResidentMegabytes();
    }
    for (const std::string& route : stuck)
        Figures::Note("a route stopped early: " + route);
    const auto slow = std::ranges::count_if(frames, [](double frame) { return frame > kSwitchLimit; });
    Figures::Note(fmt::format("{0} frames on {1} routes, {2} over {3:.0f} ms; 99th percentile {4:.1f} ms",
                              frames.size(), routes.size(), slow, kSwitchLimit, Percentile(frames, 0.99)));
    figures.AtMost("slowest frame of a screen switch or popup", Percentile(frames, 1), kSwitchLimit, "ms");

    // The routes above each play a new game with a new stand-in, and what 43 of them leave behind is not one game's
    // memory: one game, which visits every screen in turn, is measured instead.
    const double gameMegabytes = VisitedMegabytes();
    const double bareMegabytes = BareWindowMegabytes();
    Figures::Note(
        fmt::format("resident: {0:.0f} MB after one game has visited every screen of {1} routes, beside its "
                    "stand-in in the same process; bare window {2:.0f} MB ({3:.0f} MB after the routes above, "
                    "each a new game and stand-in in this process)",
                    gameMegabytes, routes.size(), bareMegabytes, afterAllGames));
    figures.AtMost("resident memory after every screen / bare window's", gameMegabytes / bareMegabytes, kMemoryRatio,
                   "x");
}

void ScreensVisited(Figures& /*figures*/, int /*spins*/) {
    Testing::Ordeal game(Config::GameType::Tirn, 1);
    // A measurement outlasts the guard against hangs of a route.
    alarm(0);
    // Drawn as a player sees it, so that the renderer's memory counts.
    FrameMeter meter(game);
    for (const Testing::Route& route : Testing::Routes()) {
        // Each route starts the client anew over the same stored data and stand-in, as a player does who reopens it.
        if (auto stopped = Play(route, game, &meter, true))
            fmt::print(stderr, "A route stopped early: {0}\n", *stopped);
        fmt::print(stderr, "After the route of {0}: resident {1:.1f} MB.\n", route.method, ResidentMegabytes());
    }
    game.Server().ClearCalls();
    ReleaseFreedMemory();
    fmt::print(stderr, "{0}{1:.1f} MB\n", kVisitedLine, ResidentMegabytes());
}

} // namespace Bench
