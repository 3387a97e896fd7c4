/*
 * Measures what each frame costs by hooking into the test driver: afterFrame closes a frame, and
 * besideTheGame wraps work whose time is left out. Logic is the thread's CPU time since the last
 * frame; when a frame is due to be drawn, the wall time of drawing is added and can be split into
 * the window's render steps. The readings belong on the game's thread, because the CPU clock
 * counts the calling thread alone.
 */
#include "bench/FrameMeter.h"

#include "engine/Runtime.h"

#include <fmt/format.h>

#include <ctime>

namespace Bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

} // namespace

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

FrameMeter::FrameMeter(Testing::Driver& game) : _game(game) {
    _game.afterFrame = [this] { FrameEnded(); };
    // The stand-in server's turn is no part of the game's frame.
    _game.besideTheGame = [this](const std::function<void()>& work) { Exclude(work); };
    Restart();
}

FrameMeter::~FrameMeter() {
    // The callbacks capture this, so the driver must not keep them.
    _game.afterFrame = nullptr;
    _game.besideTheGame = nullptr;
    for (const QMetaObject::Connection& step : _steps)
        QObject::disconnect(step);
}

void FrameMeter::Exclude(const std::function<void()>& work) {
    const double start = ThreadMilliseconds();
    work();
    _excluded += ThreadMilliseconds() - start;
}

void FrameMeter::Restart() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<double>().swap(logic);
    std::vector<double>().swap(whole);
    std::vector<std::string>().swap(parts);
    std::vector<std::string>().swap(shows);
    _cpuAtLastFrame = ThreadMilliseconds();
    _excluded = 0;
}

void FrameMeter::FrameEnded() {
    // With 9 ms of CPU time since the last frame and 2 ms excluded, 7 ms are logic.
    const double frameLogic = ThreadMilliseconds() - _cpuAtLastFrame - _excluded;
    logic.push_back(frameLogic);
    if (drawEvery > 0 && ++_frames % drawEvery == 0)
        Draw(frameLogic);
    // Read anew after drawing, so that drawing does not count towards the next frame's logic.
    _cpuAtLastFrame = ThreadMilliseconds();
    _excluded = 0;
}

void FrameMeter::Draw(double frameLogic) {
    FollowSteps(Engine::Runtime::Current().Window());
    _stepEnds.clear();
    const double drawStart = WallMilliseconds();
    _game.Render();
    const double drawEnd = WallMilliseconds();
    whole.push_back(frameLogic + drawEnd - drawStart);
    if (!keepParts)
        return;

    std::string spent = fmt::format("logic {0:.1f}", frameLogic);
    double stepStart = drawStart;
    // Each step lasts from the end of the one before: with the start at 100 and ends at 101 and
    // 103, the steps take 1 and 2 ms, and what follows the last is the rest.
    for (const auto& [step, end] : _stepEnds) {
        spent += fmt::format(", {0} {1:.1f}", step, end - stepStart);
        stepStart = end;
    }
    spent += fmt::format(", rest {0:.1f}", drawEnd - stepStart);
    parts.push_back(std::move(spent));
    if (describe)
        Exclude([&] { shows.push_back(describe()); });
}

void FrameMeter::FollowSteps(QQuickWindow* window) {
    // A second set of connections to the same window would record each step twice.
    if (!window || window == _followed)
        return;
    _followed = window;
    // The basic render loop draws on this thread, so each signal comes as its step ends.
    const auto follow = [this, window](auto signal, const char* step) {
        _steps.push_back(QObject::connect(
            window, signal, window, [this, step] { _stepEnds.emplace_back(step, WallMilliseconds()); },
            Qt::DirectConnection));
    };
    follow(&QQuickWindow::afterAnimating, "polish");
    follow(&QQuickWindow::afterSynchronizing, "images and sync");
    follow(&QQuickWindow::afterRendering, "render");
    follow(&QQuickWindow::frameSwapped, "swap");
}

} // namespace Bench
