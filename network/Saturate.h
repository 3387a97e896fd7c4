#pragma once

#include <algorithm>
#include <limits>

namespace Network {

/// The nearest int, for sums and products of numbers that the server chose.
template <typename Wide>
constexpr int Saturate(Wide value) {
    return static_cast<int>(std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Network
