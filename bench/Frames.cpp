#include "bench/Parts.h"
#include "bench/Spinning.h"
#include "standin/Call.h"

#include "bench/FrameSights.h"

#include <QThread>

#include <fstream>

#include <unistd.h>

namespace Bench {
namespace {

using Testing::Driver;

constexpr double kLogicLimit = 2;
constexpr double kFrameLimit = 16.7;
constexpr int kMeasuredSpins = 40;
constexpr int kTaps = 10;

/// Frames from a tap on the attack button to the spin's request reaching the server. The frame after the tap is the
/// tap's frame, so 1 means "written in the frame of the tap".
int FramesToRequest(Testing::Ordeal& game) {
    constexpr double kPatienceMilliseconds = 300;
    constexpr int kMostFrames = 30;
    game.Server().ClearCalls();
    game.Tap("AttackButton");
    for (int frames = 0; frames <= kMostFrames; ++frames) {
        // Real time without frames: whatever arrives now was written by the frames already run.
        for (const double start = WallMilliseconds(); WallMilliseconds() - start < kPatienceMilliseconds;) {
            QCoreApplication::processEvents();
            if (game.Server().RequestCount(Standin::kSpinStream) > 0)
                return frames;
            QThread::usleep(200);
        }
        game.Step();
    }
    throw std::runtime_error("A tap sent no spin; " + Spinning::OnScreen());
}

} // namespace

void SpinningFrames(Figures& figures, int /*spins*/) {
    Testing::Ordeal game(Config::GameType::Tirn, 1);
    // A measurement outlasts the guard against hangs of a route.
    alarm(0);
    FrameMeter meter(game);
    // What each frame shows, for finding the slowest ones (docs/developer-tools.md).
    if (getenv("PITCHHAVEN_BENCH_FRAMES")) {
        meter.keepParts = true;
        meter.describe = getenv("PITCHHAVEN_BENCH_PIXELS") ? PixelsByItem : Sights;
    }
    Spinning spinning(game, meter);
    int pushes = 0;
    QObject listener;
    Network::StateManager::OnFloorLoaded.Subscribe(&listener, [&](auto, auto, bool delayed) { pushes += delayed; });

    int slowest = 0;
    for (int tap = 0; tap < kTaps; ++tap) {
        slowest = std::max(slowest, FramesToRequest(game));
        spinning.Calm();
    }
    figures.AtMost(fmt::format("frames from a tap to its SpinRequest, most of {0}", kTaps), slowest, 1, "");

    spinning.StartAutoSpin();
    spinning.Spin(3, Driver::kFrameSeconds);
    meter.Restart();
    pushes = 0;
    spinning.Spin(kMeasuredSpins, Driver::kFrameSeconds);
    Figures::Note(fmt::format("{0} frames over {1} spins, {2} pushed match states; medians: logic {3:.2f} ms, whole "
                              "frame {4:.1f} ms; slowest frame {5:.1f} ms",
                              meter.whole.size(), kMeasuredSpins, pushes, Median(meter.logic), Median(meter.whole),
                              Percentile(meter.whole, 1)));
    figures.AtMost("auto-spin: game logic per frame, 99th percentile", Percentile(meter.logic, 0.99), kLogicLimit,
                   "ms");
    figures.AtMost("auto-spin: whole frame, 99th percentile", Percentile(meter.whole, 0.99), kFrameLimit, "ms");
    if (const char* path = getenv("PITCHHAVEN_BENCH_FRAMES")) {
        std::ofstream out(path);
        for (std::size_t frame = 0; frame < meter.whole.size(); ++frame)
            out << fmt::format("{0:.2f}|{1}|{2}\n", meter.whole[frame], meter.parts[frame], meter.shows[frame]);
    }
    Figures::Note("beside it the bare window: " + BareWindowDrawing());
}

} // namespace Bench
