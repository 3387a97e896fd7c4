/*
 * Runs each job on its own thread through std::async and keeps the futures in one list, guarded by
 * the mutex that also covers the stop flag. JoinAll raises the flag, wakes the sleepers, drains
 * the list and lowers the flag again.
 */
#include "engine/async/Worker.h"

#include "engine/Guard.h"
#include "engine/async/PendingWork.h"

#include <condition_variable>
#include <future>
#include <list>

namespace Engine::Workers {
namespace {

std::mutex g_mutex;
std::condition_variable g_wake;
std::list<std::future<void>> g_workers;
bool g_stopping = false;

thread_local std::unique_ptr<PendingWork> t_pending;

} // namespace

void Start(std::function<void()> job) {
    auto run = [job = std::move(job), pending = std::make_unique<PendingWork>()]() mutable {
        t_pending = std::move(pending);
        Guard(job);
        job = nullptr;
        t_pending.reset();
    };
    const std::lock_guard lock(g_mutex);
    // A future from std::async blocks in its destructor until the thread ends, so only finished
    // ones are dropped while the lock is held.
    g_workers.remove_if(
        [](const auto& worker) { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    g_workers.push_back(std::async(std::launch::async, std::move(run)));
}

bool Sleep(double seconds) {
    t_pending.reset();
    std::unique_lock lock(g_mutex);
    return !g_wake.wait_for(lock, std::chrono::duration<double>(seconds), [] { return g_stopping; });
}

void JoinAll() {
    std::unique_lock lock(g_mutex);
    g_stopping = true;
    g_wake.notify_all();
    while (!g_workers.empty()) {
        const auto worker = std::move(g_workers.front());
        g_workers.pop_front();
        // Unlocked while waiting, because a waking sleeper, or a job that calls Start, needs the
        // mutex to get on.
        lock.unlock();
        worker.wait();
        lock.lock();
    }
    g_stopping = false;
}

} // namespace Engine::Workers
