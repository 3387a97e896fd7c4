#pragma once

#include "engine/async/Task.h"

namespace Engine {

namespace Workers {

void Start(std::function<void()> job);

/// Sleeps on a worker for real time. False when the engine is shutting down and the worker must return.
bool Sleep(double seconds);

/// Wakes the sleepers and waits for every worker.
void JoinAll();

} // namespace Workers

/// Runs `work` on a background thread. Give it copies of its inputs: it must not touch scene objects.
template <class Work>
auto RunWorker(Work work) -> Task<std::invoke_result_t<Work>> {
    using Result = std::invoke_result_t<Work>;
    TaskSource<Result> source;
    Workers::Start([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                source.SetResult();
            } else {
                source.SetResult(work());
            }
        } catch (...) {
            source.SetError(std::current_exception());
        }
    });
    return source.GetTask();
}

} // namespace Engine
