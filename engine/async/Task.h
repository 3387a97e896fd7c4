#pragma once

#include "engine/async/Waits.h"

#include <atomic>
#include <exception>
#include <optional>
#include <stdexcept>
#include <variant>

namespace Engine {

/// Thrown to whoever asks for the result of a cancelled task.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("The task was canceled.") {}
};

template <class T>
class TaskSource;
template <class T>
class TaskPromise;

/// A result that completes on any thread. Poll it, or `co_await` it on the main thread. Copies share the result.
///
/// A function that returns a task may be a coroutine: it runs at once to its first wait and goes on in the frame
/// loop. As a method of a QObject it belongs to that object, and is cancelled when the object is destroyed.
template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    template <class... Value>
    static Task FromResult(Value&&... value) {
        TaskSource<T> source;
        source.SetResult(std::forward<Value>(value)...);
        return source.GetTask();
    }

    static Task FromError(std::exception_ptr error) {
        TaskSource<T> source;
        source.SetError(std::move(error));
        return source.GetTask();
    }

    /// Finished in any of the three ways.
    bool IsCompleted() const { return _state->status != Status::Pending; }
    bool IsSucceeded() const { return _state->status == Status::Succeeded; }
    bool IsFaulted() const { return _state->status == Status::Faulted; }
    bool IsCanceled() const { return _state->status == Status::Canceled; }

    /// The failure of a faulted task, else none.
    std::exception_ptr Error() const { return IsFaulted() ? _state->error : nullptr; }

    /// The value of a completed task; throws its failure.
    T Result() const {
        if (!IsCompleted())
            throw std::logic_error("The task has not completed.");
        if (IsCanceled())
            throw TaskCanceled();
        if (IsFaulted())
            std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>)
            return *_state->value;
    }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().fiber->Suspend(waiter, Fiber::Phase::Frame, [task = *this] { return task.IsCompleted(); });
    }
    T await_resume() const { return Result(); }

private:
    friend class TaskSource<T>;

    enum class Status { Pending, Succeeded, Faulted, Canceled };

    struct State {
        std::atomic_flag claimed;
        std::atomic<Status> status = Status::Pending;
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
        std::exception_ptr error;
    };

    Task() : _state(std::make_shared<State>()) {}

    std::shared_ptr<State> _state;
};

/// The completing side of a task, usable from any thread. The first completion counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return _task; }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (_task._state->claimed.test_and_set())
            return;
        _task._state->value.emplace(std::forward<Value>(value)...);
        _task._state->status = Task<T>::Status::Succeeded;
    }

    void SetError(std::exception_ptr error) const {
        if (_task._state->claimed.test_and_set())
            return;
        _task._state->error = std::move(error);
        _task._state->status = Task<T>::Status::Faulted;
    }

    void Cancel() const {
        if (!_task._state->claimed.test_and_set())
            _task._state->status = Task<T>::Status::Canceled;
    }

private:
    Task<T> _task;
};

template <class T>
struct TaskReturn {
    void return_value(T value) const { source.SetResult(std::move(value)); }
    TaskSource<T> source;
};

template <>
struct TaskReturn<void> {
    void return_void() const { source.SetResult(); }
    TaskSource<void> source;
};

template <class T>
class TaskPromise : public TaskReturn<T> {
public:
    TaskPromise() : fiber(MakeFiber(nullptr)) {}

    template <class Self, class... Args>
    explicit TaskPromise(Self&& self, Args&&...) : fiber(MakeFiber(OwnerOf(self))) {}

    ~TaskPromise() {
        fiber->Forget();
        this->source.Cancel();
    }

    Task<T> get_return_object() const { return this->source.GetTask(); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { this->source.SetError(std::current_exception()); }

    std::shared_ptr<Fiber> fiber;

private:
    std::shared_ptr<Fiber> MakeFiber(const QObject* owner) {
        return std::make_shared<Fiber>(std::coroutine_handle<TaskPromise>::from_promise(*this), owner);
    }

    template <class Self>
    static const QObject* OwnerOf([[maybe_unused]] const Self& self) {
        if constexpr (std::is_base_of_v<QObject, Self>)
            return &self;
        else
            return nullptr;
    }
};

} // namespace Engine
