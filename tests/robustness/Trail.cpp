/*
 * Keeps the latest notes of a test in a ring of fixed buffers, which a signal handler or the
 * destructor prints. The constructor installs the handlers and starts an alarm, each note winds
 * the alarm back, and the destructor undoes both.
 */
#include "tests/robustness/Trail.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace Testing {
namespace {

constexpr unsigned kHangSeconds = 120;
constexpr std::array kSignals{SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGALRM};

// Plain buffers, since a signal handler reads them.
using Line = std::array<char, 240>;
Line g_title;
std::array<Line, 60> g_lines;
std::size_t g_count = 0;
std::string g_last;
std::mutex g_mutex;
std::array<struct sigaction, NSIG> g_formerActions;

// Text beyond 239 bytes is cut off, which leaves room for the terminator.
void Fill(Line& line, const std::string& text) {
    std::snprintf(line.data(), line.size(), "%s", text.c_str());
}

void PrintLine(const char* text) {
    std::ignore = write(STDERR_FILENO, text, std::strlen(text));
    std::ignore = write(STDERR_FILENO, "\n", 1);
}

void Print() {
    PrintLine(g_title.data());
    // Goes from the oldest line to the newest. After 75 notes the indices run from 15 to 74, in
    // slots 15 to 59 and then 0 to 14.
    for (std::size_t index = g_count - std::min(g_count, g_lines.size()); index < g_count; ++index)
        PrintLine(g_lines[index % g_lines.size()].data());
}

void RestoreActions() {
    for (const int signal : kSignals)
        sigaction(signal, &g_formerActions[signal], nullptr);
}

/// A fault strikes again once this returns, and then reaches the sanitizer or ends the process.
void OnSignal(int signal) {
    // Comes first, so that the abort below meets the former action and not this handler again.
    RestoreActions();
    Print();
    if (signal == SIGALRM) {
        PrintLine("The last of these never ended.");
        std::abort();
    }
}

} // namespace

Trail::Trail(const std::string& title) {
    Fill(g_title, title + ", ended with:");
    g_count = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : kSignals)
        sigaction(signal, &action, &g_formerActions[signal]);
    alarm(kHangSeconds);
}

Trail::~Trail() {
    alarm(0);
    RestoreActions();
    // A higher count than at construction means that an exception is unwinding the test, which may
    // not have been recorded as a failure yet.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > _exceptionsBefore)
        Print();
}

void Trail::Note(const std::string& line) {
    const std::lock_guard lock(g_mutex);
    alarm(kHangSeconds);
    // A line repeated in a row is kept once, though it still winds back the alarm.
    if (std::exchange(g_last, line) != line)
        Fill(g_lines[g_count++ % g_lines.size()], "  " + line);
}

} // namespace Testing
