/*
 * Measures whether the time to show a chat page grows about in line with its number of lines.
 * ChatLines starts a game, opens the chat tab and lets the benchmark library time the same render
 * step for a short and a long page. Collector picks the times up by benchmark name, and their
 * ratio becomes the figure.
 */
#include "bench/FrameMeter.h"
#include "bench/Parts.h"
#include "engine/time/WallClock.h"
#include "tests/robustness/Ordeal.h"
#include "tests/support/TeamSteps.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace Bench {
namespace {

using Proto::Chat::ChatMessage;

constexpr int kShortPage = 50;
constexpr int kLongPage = 500;
// The long page has 10 times the lines and may cost up to 12 times as much: 5 ms and 55 ms give 11
// and hold, 5 ms and 65 ms give 13 and miss.
constexpr double kCostRatio = 12;

std::vector<ChatMessage> Page(int lines) {
    std::vector<ChatMessage> page;
    // The lines are one second apart and all in the past: of 50, the first is 50 seconds old and
    // the last 1.
    const QDateTime start = Engine::WallClock::Now().addSecs(-lines);
    for (int line = 0; line < lines; ++line) {
        ChatMessage& message = page.emplace_back();
        message.set_username(fmt::format("Player {0}", line % 17));
        message.set_userid(fmt::format("user-{0}", line % 17));
        message.set_text(fmt::format("Line {0}: who takes the next floor with me?", line));
        message.set_time(start.addSecs(line).toString(Qt::ISODate).toStdString());
        message.set_messagetype(Proto::Chat::USER);
    }
    return page;
}

/// Keeps the real time of each run.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The time is per iteration, in the unit that the benchmark was registered with, here
        // milliseconds.
        for (const Run& run : runs)
            milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    std::map<std::string, double> milliseconds;
};

} // namespace

void ChatLines(Figures& figures, int /*spins*/) {
    Testing::Ordeal game(Config::GameType::Tirn, 1);
    // A measurement outlasts the guard against hangs of a route.
    alarm(0);
    game.serverOptions.othersAct = false;
    game.StartGame();
    Testing::TeamSteps::OpenTeamScreen(game);
    Testing::TeamSteps::TapAndSettle(game, "ChatTab");

    // A page is delivered whole, rendered and drawn; the empty page between runs makes every run build its bubbles.
    const auto render = [&game](benchmark::State& state) {
        // Built before the loop, so that making the messages is not timed.
        const std::vector<ChatMessage> page = Page(static_cast<int>(state.range(0)));
        for (auto _ : state) {
            state.PauseTiming();
            Network::StateManager::OnChatMessagesLoaded.Raise({});
            game.Step(2);
            game.Render();
            state.ResumeTiming();
            Network::StateManager::OnChatMessagesLoaded.Raise(page);
            game.Step();
            game.Render();
        }
    };
    benchmark::RegisterBenchmark("chat page", render)
        ->Arg(kShortPage)
        ->Arg(kLongPage)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2);
    int count = 1;
    char name[] = "bench_game";
    char* arguments[] = {name, nullptr};
    benchmark::Initialize(&count, arguments);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    // The keys must repeat the names that the library forms from the registered options; after a
    // change to MinTime or UseRealTime, at() would throw.
    const double shortPage =
        collector.milliseconds.at(fmt::format("chat page/{0}/min_time:2.000/real_time", kShortPage));
    const double longPage = collector.milliseconds.at(fmt::format("chat page/{0}/min_time:2.000/real_time", kLongPage));
    figures.AtMost(fmt::format("rendering {0} chat lines / {1}", kLongPage, kShortPage), longPage / shortPage,
                   kCostRatio, "x");
}

} // namespace Bench
