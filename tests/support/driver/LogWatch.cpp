/*
 * Collects the lines that its listener receives under a mutex and settles the account on
 * destruction: expected texts that never came, and warnings or errors that no list covers, become
 * test failures. As the lists are read at the end, they may be filled after a line was logged.
 */
#include "tests/support/driver/LogWatch.h"

#include <gtest/gtest.h>

#include <set>

namespace Testing {

using Engine::Log::Level;

LogWatch::LogWatch()
    : _listener([this](Level level, const std::string& text) {
          const std::lock_guard lock(_mutex);
          _lines.push_back({level, text});
      }) {
    Engine::Log::SetPrintedLevel(qEnvironmentVariableIsSet("PITCHHAVEN_TEST_VERBOSE") ? Level::Info : Level::Warning);
}

LogWatch::~LogWatch() {
    for (const std::string& text : _expected)
        EXPECT_GT(Count(text), 0) << "Missing from the log: " << text;

    // A set, so a warning repeated many times fails the test once per distinct text.
    std::set<std::string> unexpected;
    for (const Line& line : Lines()) {
        const auto matches = [&line](const std::string& text) { return line.text.find(text) != std::string::npos; };
        if (line.level != Level::Info && std::ranges::none_of(_expected, matches) &&
            std::ranges::none_of(_allowed, matches) && std::ranges::count(_allowedExactly, line.text) == 0)
            unexpected.insert(line.text);
    }
    for (const std::string& text : unexpected)
        ADD_FAILURE() << "Unexpected in the log: " << text;
}

int LogWatch::Count(const std::string& text) const {
    return static_cast<int>(
        std::ranges::count_if(Lines(), [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

void LogWatch::Forget() {
    const std::lock_guard lock(_mutex);
    _lines = {};
}

// Returns a copy, so callers search it without holding the mutex that the listener needs.
std::vector<LogWatch::Line> LogWatch::Lines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
}

} // namespace Testing
