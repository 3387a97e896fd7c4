/*
 * Parks coroutines and resumes them by polling. `Suspend` records the waiting handle with its
 * phase and condition and lists the fiber once; `ResumeAll` polls the list and then drops the
 * dead. `Resume` destroys a coroutine that has finished, or that was stopped while it ran.
 */
#include "engine/async/Fiber.h"

#include "engine/Guard.h"
#include "engine/time/GameClock.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

std::vector<std::shared_ptr<Fiber>> g_fibers;

} // namespace

Fiber::Fiber(std::coroutine_handle<> root, const QObject* owner)
    : _root(root), _owner(owner), _owned(owner != nullptr) {}

void Fiber::Start() {
    Resume(_root);
}

void Fiber::Suspend(std::coroutine_handle<> waiter, Phase phase, std::function<bool()> ready) {
    _waiter = waiter;
    _phase = phase;
    _ready = std::move(ready);
    _suspendedInFrame = GameClock::Frame();
    if (!std::exchange(_listed, true))
        g_fibers.push_back(shared_from_this());
}

void Fiber::Stop() {
    _stopped = true;
    if (_running || !_root)
        return;
    // Destroying a task's coroutine releases its promise's reference to this fiber, which could be
    // the last.
    const auto keepAlive = shared_from_this();
    _ready = nullptr;
    std::exchange(_root, nullptr).destroy();
}

void Fiber::Resume(std::coroutine_handle<> handle) {
    const auto keepAlive = shared_from_this();
    _running = true;
    handle.resume();
    _running = false;
    // `_root` is null here if the coroutine destroyed itself and called `Forget`; its handle must
    // not be touched then.
    if (_root && (_stopped || _root.done()))
        Stop();
}

void Fiber::Poll(Phase phase) {
    if (!IsAlive() || phase != _phase)
        return;
    if (_owned && !_owner)
        return Stop();
    // A wait begun in frame 7 is first polled in frame 8, even if its condition already holds.
    if (phase == Phase::Frame && _suspendedInFrame == GameClock::Frame())
        return;
    try {
        if (_ready && !_ready())
            return;
    } catch (...) {
        Log::Exception(std::current_exception());
        return Stop();
    }
    _ready = nullptr;
    Resume(_waiter);
}

void Fiber::ResumeAll(Phase phase) {
    // By index: a resumed fiber may add others.
    const std::size_t count = g_fibers.size();
    for (std::size_t index = 0; index < count; ++index)
        g_fibers[index]->Poll(phase);
    std::erase_if(g_fibers, [](const auto& fiber) { return !fiber->IsAlive(); });
}

void Fiber::StopAll() {
    for (const auto& fiber : std::exchange(g_fibers, {}))
        fiber->Stop();
}

} // namespace Engine
