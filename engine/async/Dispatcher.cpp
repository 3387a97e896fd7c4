/*
 * Queues actions under a mutex until the main thread takes the whole batch and runs it.
 */
#include "engine/async/Dispatcher.h"

#include "engine/Guard.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Engine::Dispatcher {
namespace {

std::mutex g_mutex;
std::vector<std::function<void()>> g_actions;

std::vector<std::function<void()>> TakeAll() {
    const std::lock_guard lock(g_mutex);
    // Actions run after the lock is released, so one may call `Post`; what it posts waits for the
    // next `Drain`.
    return std::exchange(g_actions, {});
}

} // namespace

void Post(std::function<void()> action) {
    const std::lock_guard lock(g_mutex);
    g_actions.push_back(std::move(action));
}

void Drain() {
    for (const auto& action : TakeAll())
        Guard(action);
}

void Clear() {
    TakeAll();
}

} // namespace Engine::Dispatcher
