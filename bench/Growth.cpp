#include "bench/Parts.h"
#include "bench/Spinning.h"

#include <unistd.h>
#include <vector>

namespace Bench {
namespace {

constexpr double kGrowthLimit = 5;
constexpr int kRestarts = 50;
constexpr int kWarmUpSpins = 30;
constexpr int kWarmUpRestarts = 5;
constexpr int kSpinsPerBatch = 50;
/// Resident memory swings by several megabytes from one batch of spins to the next, as the picture caches and the
/// chat's and floors' pictures come and go, so one sample at each end says little: each end is the mean of the samples
/// over its stretch of spins.
constexpr int kSpinsPerEnd = 500;
/// Long frames, so that many spins take little time; every few are drawn, so that the renderer's memory counts.
constexpr double kFrameSeconds = 0.25;
constexpr int kDrawEvery = 4;

/// Lets go of what grows beside the game and is not its memory: the stand-in's record of every call and the lines that
/// the driver's log watch keeps.
void ForgetRecords(Testing::Ordeal& game) {
    game.Server().ClearCalls();
    game.log.Forget();
}

double SettledMegabytes() {
    ReleaseFreedMemory();
    return ResidentMegabytes();
}

/// Resident memory after a number of spins.
struct Sample {
    int spins = 0;
    double megabytes = 0;
};

double MeanOf(const std::vector<Sample>& samples, int fromSpins, int toSpins) {
    double sum = 0;
    int count = 0;
    for (const Sample& sample : samples) {
        if (sample.spins >= fromSpins && sample.spins <= toSpins) {
            sum += sample.megabytes;
            ++count;
        }
    }
    return count ? sum / count : 0;
}

} // namespace

void Growth(Figures& figures, int spins) {
    Testing::Ordeal game(Config::GameType::Tirn, 1);
    // A measurement outlasts the guard against hangs of a route.
    alarm(0);
    FrameMeter meter(game);
    meter.drawEvery = kDrawEvery;
    Spinning spinning(game, meter);
    spinning.StartAutoSpin();
    spinning.Spin(kWarmUpSpins, kFrameSeconds);

    ForgetRecords(game);
    std::vector<Sample> samples{{0, SettledMegabytes()}};
    for (int done = 0; done < spins; done += kSpinsPerBatch) {
        spinning.Spin(std::min(kSpinsPerBatch, spins - done), kFrameSeconds);
        ForgetRecords(game);
        meter.Restart();
        samples.push_back({std::min(done + kSpinsPerBatch, spins), SettledMegabytes()});
        fmt::print(stderr, "Spun {0} of {1}: resident {2:.1f} MB.\n", samples.back().spins, spins,
                   samples.back().megabytes);
    }
    const int spinsPerEnd = std::min(kSpinsPerEnd, spins / 2);
    const double beforeSpins = MeanOf(samples, 0, spinsPerEnd);
    const double afterSpins = MeanOf(samples, spins - spinsPerEnd, spins);
    Figures::Note(fmt::format("resident {0:.1f} MB before the spins and {1:.1f} MB after; over the first and the last "
                              "{2} spins {3:.1f} MB and {4:.1f} MB on average",
                              samples.front().megabytes, samples.back().megabytes, spinsPerEnd, beforeSpins,
                              afterSpins));
    figures.AtMost(fmt::format("memory growth over {0} spins", spins), afterSpins - beforeSpins, kGrowthLimit, "MB");

    spinning.StopAutoSpin();
    for (int restart = 0; restart < kWarmUpRestarts; ++restart)
        game.StartGame();
    ForgetRecords(game);
    const double beforeRestarts = SettledMegabytes();
    for (int restart = 0; restart < kRestarts; ++restart)
        game.StartGame();
    ForgetRecords(game);
    const double afterRestarts = SettledMegabytes();
    Figures::Note(
        fmt::format("resident {0:.1f} MB before the restarts and {1:.1f} MB after", beforeRestarts, afterRestarts));
    figures.AtMost(fmt::format("memory growth over {0} restarts", kRestarts), afterRestarts - beforeRestarts,
                   kGrowthLimit, "MB");
}

} // namespace Bench
