/*
 * Formats an instant in UTC through strftime; a text that does not fit in 64 characters with its
 * terminator comes back empty.
 */
#include "standin/world/Instant.h"

#include <array>
#include <ctime>

namespace Standin {

std::string TimeText(Instant instant, const char* pattern) {
    const std::time_t seconds = instant.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

} // namespace Standin
