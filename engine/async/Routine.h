#pragma once

#include "engine/Log.h"
#include "engine/async/Waits.h"

#include <utility>

namespace Engine {

/// A started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<Fiber>& fiber) : _fiber(fiber) {}

    bool IsRunning() const {
        const auto fiber = _fiber.lock();
        return fiber && fiber->IsAlive();
    }

    void Stop() const {
        if (const auto fiber = _fiber.lock())
            fiber->Stop();
    }

private:
    std::weak_ptr<Fiber> _fiber;
};

/// Timed behaviour, written as a coroutine. It does nothing until `Component::StartRoutine` starts it or another
/// routine awaits it. Take arguments by value, and write it as a method, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() {
            error = std::current_exception();
            if (!awaited)
                Log::Exception(error);
        }

        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
        bool awaited = false;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    /// Hands the coroutine over to a fiber of `owner`, which has yet to be started.
    std::shared_ptr<Fiber> IntoFiber(const QObject* owner) && {
        auto fiber = std::make_shared<Fiber>(_handle, owner);
        std::exchange(_handle, nullptr).promise().fiber = fiber.get();
        return fiber;
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        _handle.promise().fiber = caller.promise().fiber;
        _handle.promise().caller = caller;
        _handle.promise().awaited = true;
        return _handle;
    }
    void await_resume() const {
        if (_handle.promise().error)
            std::rethrow_exception(_handle.promise().error);
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

} // namespace Engine
