#pragma once

namespace UI::Util {

/// One value for each side of a match.
template <class T>
struct MatchPair {
    T Home{};
    T Away{};

    T& Side(bool home) { return home ? Home : Away; }
    const T& Side(bool home) const { return home ? Home : Away; }
};

} // namespace UI::Util
