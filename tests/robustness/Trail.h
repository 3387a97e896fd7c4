#pragma once

#include <string>

namespace Testing {

/// The last things that a random test did. They are printed when the test fails, crashes or stands still for two
/// minutes, which ends the process. One exists at a time.
class Trail {
public:
    explicit Trail(const std::string& title);
    ~Trail();
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;

    /// Call it before doing the thing. Any thread.
    static void Note(const std::string& line);

private:
    int _exceptionsBefore = std::uncaught_exceptions();
};

} // namespace Testing
