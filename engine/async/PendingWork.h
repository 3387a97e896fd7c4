#pragma once

#include <QtGlobal>

#include <chrono>

namespace Engine {

/// Held, on any thread, while something outside the frame loop is about to deliver a result. Whoever runs frames
/// faster than real time waits for it between frames, for at most its `patience`.
class PendingWork {
public:
    explicit PendingWork(std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~PendingWork();
    Q_DISABLE_COPY_MOVE(PendingWork)

    static bool Any();

private:
    std::chrono::steady_clock::time_point _giveUpAt;
};

} // namespace Engine
