/*
 * Times cold starts of the game against a window that draws almost nothing, running both as child
 * processes and waiting for set lines in their logs. The same bare window supplies the baselines
 * for memory and for drawing a frame. The waits match exact log text, so a change of wording in
 * either program must be made here too.
 */
#include "bench/FrameMeter.h"
#include "bench/Parts.h"
#include "tests/support/process/Program.h"

#include <QGuiApplication>
#include <QThread>

namespace Bench {
namespace {

using Testing::Program;

constexpr int kRounds = 5;
constexpr double kStartupRatio = 3;
constexpr unsigned long kSettleMilliseconds = 2000;

// Qt allows one application object per process, so a running one is reused. The object keeps
// referring to the count and the argument array, which are static for that reason.
QCoreApplication& Qt() {
    if (QCoreApplication* running = QCoreApplication::instance())
        return *running;
    static int count = 1;
    static char name[] = "bench_game";
    static char* arguments[] = {name, nullptr};
    static QCoreApplication application(count, arguments);
    return application;
}

/// Milliseconds from the start of the process to the log's line of its first frame.
double FirstFrame(const QString& program, const QString& line, const QProcessEnvironment& environment) {
    const double start = WallMilliseconds();
    Program process(program, {}, environment);
    process.WaitForLog(line);
    return WallMilliseconds() - start;
}

} // namespace

double BareWindowMegabytes() {
    Qt();
    Program bare("bare_window", {});
    bare.WaitForLog("Showing the first frame.");
    // The first frame comes while memory use may still be changing, so the reading waits for it to
    // settle.
    QThread::msleep(kSettleMilliseconds);
    return ResidentMegabytes(static_cast<pid_t>(bare.Id()));
}

std::string BareWindowDrawing() {
    Qt();
    Program bare("bare_window", {});
    bare.WaitForLog("Drawing a frame takes");
    const QString log = bare.Log();
    return log.mid(log.indexOf("Drawing a frame takes")).section(u'\n', 0, 0).toStdString();
}

void Startup(Figures& figures, int /*spins*/) {
    Qt();
    std::vector<double> bare, game;
    // The two programs take turns, so that a slow spell of the machine weighs on both medians.
    for (int round = 0; round < kRounds; ++round) {
        bare.push_back(FirstFrame("bare_window", "Showing the first frame.", QProcessEnvironment::systemEnvironment()));
        // Declared before the game starts and destroyed at the end of the round, so each start
        // meets a new server.
        const Testing::StandinProgram server("Tirn");
        game.push_back(FirstFrame("tirn", "Showing the scene TirnGame.", server.GameEnvironment()));
    }
    const double bareFirstFrame = Median(bare);
    Figures::Note(fmt::format("medians of {0} starts: bare window {1:.0f} ms, game scene {2:.0f} ms (a new install, "
                              "signing in as a guest)",
                              kRounds, bareFirstFrame, Median(game)));
    // A ratio carries over between machines better than milliseconds: 200 ms bare and 500 ms for
    // the game give 2.5, against the limit of 3.
    figures.AtMost("start to the game scene's first frame / bare window's", Median(game) / bareFirstFrame,
                   kStartupRatio, "x");
}

} // namespace Bench
