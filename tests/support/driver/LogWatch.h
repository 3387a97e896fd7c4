#pragma once

#include "engine/Log.h"

#include <mutex>
#include <vector>

namespace Testing {

/// Fails the test, when it goes out of scope, for every warning or error that was neither expected nor allowed.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    Q_DISABLE_COPY_MOVE(LogWatch)

    /// A line containing `text` must be logged at least once, before or after this call.
    void Expect(const std::string& text) { _expected.push_back(text); }

    /// Warnings and errors containing `text` may be logged. The empty text allows all.
    void Allow(const std::string& text) { _allowed.push_back(text); }

    /// The same for a line that says `text` and nothing else.
    void AllowExactly(const std::string& text) { _allowedExactly.push_back(text); }

    /// How many lines of any level contain `text` so far.
    int Count(const std::string& text) const;

    /// Lets go of the lines logged so far, for a run too long to keep them all; none of them counts any more.
    void Forget();

private:
    struct Line {
        Engine::Log::Level level;
        std::string text;
    };

    std::vector<Line> Lines() const;

    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    std::vector<std::string> _expected;
    std::vector<std::string> _allowed;
    std::vector<std::string> _allowedExactly;
    Engine::Log::Listener _listener;
};

} // namespace Testing
