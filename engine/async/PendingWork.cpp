/*
 * Keeps the deadlines of all work in progress, so that `Any` need only look at the latest.
 */
#include "engine/async/PendingWork.h"

#include <mutex>
#include <set>

namespace Engine {
namespace {

std::mutex g_mutex;
std::multiset<std::chrono::steady_clock::time_point> g_deadlines;

} // namespace

PendingWork::PendingWork(std::chrono::milliseconds patience) : _giveUpAt(std::chrono::steady_clock::now() + patience) {
    const std::lock_guard lock(g_mutex);
    g_deadlines.insert(_giveUpAt);
}

PendingWork::~PendingWork() {
    const std::lock_guard lock(g_mutex);
    // Erases by iterator: erasing by value would also remove equal deadlines that belong to
    // others.
    g_deadlines.erase(g_deadlines.find(_giveUpAt));
}

bool PendingWork::Any() {
    const std::lock_guard lock(g_mutex);
    return !g_deadlines.empty() && *g_deadlines.rbegin() > std::chrono::steady_clock::now();
}

} // namespace Engine
