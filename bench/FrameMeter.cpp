#include "bench/FrameMeter.h"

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
    _game.afterFrame = nullptr;
    _game.besideTheGame = nullptr;
}

void FrameMeter::Exclude(const std::function<void()>& work) {
    const double start = ThreadMilliseconds();
    work();
    _excluded += ThreadMilliseconds() - start;
}

void FrameMeter::Restart() {
    std::vector<double>().swap(logic);
    std::vector<double>().swap(whole);
    _cpuAtLastFrame = ThreadMilliseconds();
    _excluded = 0;
}

void FrameMeter::FrameEnded() {
    const double frameLogic = ThreadMilliseconds() - _cpuAtLastFrame - _excluded;
    logic.push_back(frameLogic);
    if (drawEvery > 0 && ++_frames % drawEvery == 0) {
        const double drawStart = WallMilliseconds();
        _game.Render();
        whole.push_back(frameLogic + WallMilliseconds() - drawStart);
    }
    _cpuAtLastFrame = ThreadMilliseconds();
    _excluded = 0;
}

} // namespace Bench
