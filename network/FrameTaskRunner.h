#pragma once

#include "engine/scene/Component.h"
#include "network/Callbacks.h"

namespace Network {

/// Watches tasks on the persistent object and calls back on the main thread.
class FrameTaskRunner : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Runs `beforeComplete` at once and, in a later frame, `onComplete` or `onError`; for a cancelled task neither.
    /// Any of them may be empty. The last two may outlive their screen: wrap them in `Engine::Bind`.
    template <typename Result>
    static void RunTask(Engine::Task<Result> task, const Action& beforeComplete, Completion<Result> onComplete,
                        ErrorHandler onError) {
        if (beforeComplete)
            beforeComplete();
        auto report = [task, onComplete = std::move(onComplete), onError = std::move(onError)] {
            if (task.IsFaulted() && onError)
                onError(task.Error());
            if (!task.IsSucceeded() || !onComplete)
                return;
            if constexpr (std::is_void_v<Result>)
                onComplete();
            else
                onComplete(task.Result());
        };
        Watch([task] { return task.IsCompleted(); }, std::move(report));
    }

    /// An `onError` that logs "<label> error: <failure>" and then runs `then`.
    static ErrorHandler LogError(std::string label, Action then = {});

protected:
    void Created() override;

private:
    static void Watch(std::function<bool()> isCompleted, Action report);

    static inline QPointer<FrameTaskRunner> s_instance;
};

} // namespace Network
