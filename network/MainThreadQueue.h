#pragma once

#include "engine/scene/Component.h"
#include "network/Callbacks.h"

#include <mutex>
#include <queue>

namespace Network {

/// Jobs that the main thread runs once per frame, first in, first out.
class MainThreadQueue : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// From any thread. A job that another job adds runs in the same frame; one that throws ends that frame's run.
    static void AddJob(Action newJob);

protected:
    void Created() override;
    void EveryFrame() override;
    void Destroyed() override;

private:
    static Action TakeJob();

    static inline QPointer<MainThreadQueue> s_instance;
    // Not members: another thread may add a job while the component is being destroyed.
    static inline std::mutex s_mutex;
    static inline std::queue<Action> s_jobs;
};

} // namespace Network
