#pragma once

#include <stdexcept>
#include <string>

namespace Error {

/// The report of a restart into the entry scene, with the back-off's stored state before it.
class GameRestartException : public std::runtime_error {
public:
    GameRestartException(const std::string& message, int lastRestartTime, int restartCount)
        : std::runtime_error(message), _lastRestartTime(lastRestartTime), _restartCount(restartCount) {}

    int LastRestartTime() const { return _lastRestartTime; }
    int RestartCount() const { return _restartCount; }

private:
    int _lastRestartTime;
    int _restartCount;
};

} // namespace Error
