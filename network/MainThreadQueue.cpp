/*
 * Collects jobs under a mutex and runs them from the main thread's frame callback until none is
 * left.
 */
#include "network/MainThreadQueue.h"

#include "network/Persistent.h"

namespace Network {

void MainThreadQueue::AddJob(Action newJob) {
    const std::scoped_lock lock(s_mutex);
    if (newJob)
        s_jobs.push(std::move(newJob));
}

void MainThreadQueue::Created() {
    if (BecomeTheOne(s_instance, this))
        WantEveryFrame();
}

void MainThreadQueue::EveryFrame() {
    // An empty Action ends the loop, so AddJob must refuse empty jobs. The job runs unlocked and
    // may call AddJob.
    while (const Action job = TakeJob())
        job();
}

void MainThreadQueue::Destroyed() {
    if (s_instance != this)
        return;
    const std::scoped_lock lock(s_mutex);
    s_jobs = {};
}

Action MainThreadQueue::TakeJob() {
    const std::scoped_lock lock(s_mutex);
    if (s_jobs.empty())
        return {};
    Action job = std::move(s_jobs.front());
    s_jobs.pop();
    return job;
}

} // namespace Network
