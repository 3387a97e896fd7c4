#pragma once

#include <QObject>
#include <QPointer>

#include <coroutine>
#include <functional>
#include <memory>

namespace Engine {

/// The engine's record of one running coroutine: whom it belongs to and what it waits for.
/// Routines and task coroutines both run as fibers, which the frame loop polls on the main thread.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    enum class Phase { Frame, EndOfFrame };

    /// Without an owner the fiber lives until it finishes or the engine shuts down.
    Fiber(std::coroutine_handle<> root, const QObject* owner);

    /// Runs the coroutine to its first wait.
    void Start();

    /// Parks `waiter` until `ready` holds; in the frame phase, at least until the next frame.
    void Suspend(std::coroutine_handle<> waiter, Phase phase, std::function<bool()> ready);

    /// Destroys the coroutine: at once, or at its next wait when it is the one that is running.
    void Stop();

    /// Called by a coroutine that destroys itself.
    void Forget() { _root = nullptr; }

    bool IsAlive() const { return _root && !_stopped; }

    static void ResumeAll(Phase phase);
    static void StopAll();

private:
    void Resume(std::coroutine_handle<> handle);
    void Poll(Phase phase);

    std::coroutine_handle<> _root;
    std::coroutine_handle<> _waiter;
    QPointer<const QObject> _owner;
    std::function<bool()> _ready;
    std::uint64_t _suspendedInFrame = 0;
    Phase _phase = Phase::Frame;
    bool _owned;
    bool _listed = false;
    bool _running = false;
    bool _stopped = false;
};

} // namespace Engine
