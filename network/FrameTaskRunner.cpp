/*
 * Starts a coroutine on the surviving runner that waits for a task's completion test and then runs
 * its report.
 */
#include "network/FrameTaskRunner.h"

#include "network/Persistent.h"

namespace Network {
namespace {

// Both functions come by value because the coroutine's frame must own them while it is suspended.
Engine::Routine ReportWhen(std::function<bool()> isCompleted, Action report) {
    co_await Engine::Until(std::move(isCompleted));
    report();
}

} // namespace

ErrorHandler FrameTaskRunner::LogError(std::string label, Action then) {
    return [label = std::move(label), then = std::move(then)](const std::exception_ptr& failure) {
        Engine::Log::Error("{0} error: {1}", label, Engine::Log::Describe(failure));
        if (then)
            then();
    };
}

void FrameTaskRunner::Created() {
    BecomeTheOne(s_instance, this);
}

void FrameTaskRunner::Watch(std::function<bool()> isCompleted, Action report) {
    // RunTask has already run `beforeComplete` when this throws.
    if (!s_instance)
        throw Engine::MissingObject("There is no FrameTaskRunner to watch the task.");
    s_instance->StartRoutine(ReportWhen(std::move(isCompleted), std::move(report)));
}

} // namespace Network
