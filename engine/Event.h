#pragma once

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A synchronous notification on the main thread. Handlers run in subscription order over a snapshot, and a
/// subscription ends with its owner. An exception stops the later handlers and reaches the raiser.
template <class... Args>
class Event {
public:
    /// `handler` is a callable or a method of `owner`. It takes the event's arguments, or none at all.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        auto call = [owner, handler = std::move(handler)]([[maybe_unused]] Args... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                (void)owner;
                if constexpr (std::is_invocable_v<Handler&, Args...>)
                    handler(args...);
                else
                    handler();
            } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
                (owner->*handler)(args...);
            } else {
                (owner->*handler)();
            }
        };
        Unsubscribe(nullptr);
        _subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(call)}));
    }

    /// Ends every subscription of `owner`. A raise that is under way still reaches them.
    void Unsubscribe(const QObject* owner) {
        std::erase_if(_subscriptions, [owner](const auto& entry) { return !entry->owner || entry->owner == owner; });
    }

    void Clear() { _subscriptions.clear(); }

    void Raise(Args... args) const {
        const auto snapshot = _subscriptions;
        for (const auto& entry : snapshot) {
            if (entry->owner)
                entry->call(args...);
        }
    }

private:
    struct Subscription {
        QPointer<const QObject> owner;
        std::function<void(Args...)> call;
    };

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

/// A callback that does nothing once its owner is gone. Its call is constrained, so that asking whether it can be
/// called with some arguments has an honest answer.
template <class Callback>
class BoundCallback {
public:
    BoundCallback(const QObject* owner, Callback callback) : _alive(owner), _callback(std::move(callback)) {}

    template <class... Args>
    void operator()(Args&&... args) const
        requires(std::is_invocable_v<const Callback&, Args...> || std::is_invocable_v<const Callback&>) {
        if (!_alive)
            return;
        if constexpr (std::is_invocable_v<const Callback&, Args...>)
            _callback(std::forward<Args>(args)...);
        else
            _callback();
    }

private:
    QPointer<const QObject> _alive;
    Callback _callback;
};

/// Wraps a callback so that it does nothing once `owner` is gone. For callbacks that may outlive a screen.
template <class Callback>
auto Bind(const QObject* owner, Callback callback) {
    return BoundCallback<Callback>(owner, std::move(callback));
}

} // namespace Engine
