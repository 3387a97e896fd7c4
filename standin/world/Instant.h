#pragma once

#include <chrono>
#include <string>

namespace Standin {

/// The world moves in whole seconds, as the times on the wire do.
using Instant = std::chrono::sys_seconds;

/// The instant in UTC, by a `strftime` pattern; by default as the wire carries it.
std::string TimeText(Instant instant, const char* pattern = "%Y-%m-%dT%H:%M:%S");

} // namespace Standin
