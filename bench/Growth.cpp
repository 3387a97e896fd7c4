#include "bench/Census.h"
#include "bench/Parts.h"
#include "bench/Spinning.h"
#include "standin/world/World.h"

#include <optional>
#include <unistd.h>
#include <vector>

namespace Bench {
namespace {

constexpr double kGrowthLimit = 5;
constexpr int kRestarts = 50;
/// What fills as auto-spin goes on and the rarer sights show, each bounded, and when it is full: the team's chat holds
/// the 50 lines that the stand-in keeps after some 600 to 1,000 spins, as its other players chat (34 more bubbles, some
/// 3 MB), the drawings of the rarer sights have all been read after some 900 (136 of the 400 that the picture cache
/// keeps), and the glyph edges fill their 4 MB after some 2,000. Resident memory rose by some 5 MB over the first 2,000
/// spins as they filled, and by some 2 MB over the 8,000 after, while the live objects and the caches stayed as they
/// were; so the growth is measured once they are full (PITCHHAVEN_BENCH_CENSUS=1 shows each beside the heap and the
/// live objects).
constexpr int kWarmUpSpins = 2000;
/// For a run without spins, which only shows that the part runs.
constexpr int kQuickWarmUpSpins = 30;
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

/// What the stand-in, which runs in the same process, keeps of the world.
Census::Counts StandinRecords(Testing::Ordeal& game) {
    return game.Server().WithWorld([](Standin::World& world) {
        Census::Counts counts;
        std::size_t floors = 0;
        std::size_t floorPlayers = 0;
        for (const Standin::Match& match : world.matches) {
            floors += match.floors.size();
            for (const Standin::Floor& floor : match.floors)
                floorPlayers += floor.sides[Standin::kHome].players.size() + floor.sides[Standin::kAway].players.size();
        }
        counts["stand-in: matches"] = double(world.matches.size());
        counts["stand-in: floors"] = double(floors);
        counts["stand-in: floor players"] = double(floorPlayers);
        counts["stand-in: players"] = double(world.players.size());
        counts["stand-in: pending rewards"] = double(world.account.pendingRewards.size());
        counts["stand-in: claimed rewards"] = double(world.account.claimedRewards.size());
        counts["stand-in: gifts"] = double(world.account.gifts.size());
        counts["stand-in: gift candidates"] = double(world.account.giftCandidates.size());
        counts["stand-in: chat lines"] = double(world.MyTeam().chat.size());
        return counts;
    });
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
    // PITCHHAVEN_BENCH_CENSUS=1 prints with each sample what the memory holds and what changed in it.
    std::optional<Census> census;
    if (getenv("PITCHHAVEN_BENCH_CENSUS"))
        census.emplace();
    Testing::Ordeal game(Config::GameType::Tirn, 1);
    // A measurement outlasts the guard against hangs of a route.
    alarm(0);
    FrameMeter meter(game);
    meter.drawEvery = kDrawEvery;
    Spinning spinning(game, meter);
    spinning.StartAutoSpin();
    const int warmUpSpins = spins > 0 ? kWarmUpSpins : kQuickWarmUpSpins;
    for (int done = 0; done < warmUpSpins; done += kSpinsPerBatch) {
        spinning.Spin(std::min(kSpinsPerBatch, warmUpSpins - done), kFrameSeconds);
        ForgetRecords(game);
        meter.Restart();
    }
    fmt::print(stderr, "Warmed up with {0} spins.\n", warmUpSpins);

    ForgetRecords(game);
    std::vector<Sample> samples{{0, SettledMegabytes()}};
    if (census)
        fmt::print(stderr, "{0}", census->Take([&game] { return StandinRecords(game); }));
    for (int done = 0; done < spins; done += kSpinsPerBatch) {
        spinning.Spin(std::min(kSpinsPerBatch, spins - done), kFrameSeconds);
        ForgetRecords(game);
        meter.Restart();
        samples.push_back({std::min(done + kSpinsPerBatch, spins), SettledMegabytes()});
        fmt::print(stderr, "Spun {0} of {1}: resident {2:.1f} MB.\n", samples.back().spins, spins,
                   samples.back().megabytes);
        if (census)
            fmt::print(stderr, "{0}", census->Take([&game] { return StandinRecords(game); }));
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
