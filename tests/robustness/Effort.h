#pragma once

#include "config/GameType.h"

#include <QtGlobal>

#include <array>

namespace Testing {

inline constexpr std::array kEditions{Config::GameType::Tirn, Config::GameType::Talsena, Config::GameType::Drovaline};

/// The amount for a plain build, or that for one with AddressSanitizer.
constexpr int Effort(int shortForm, int longForm) {
    return LONG_FORM ? longForm : shortForm;
}

/// PITCHHAVEN_TEST_SEED shifts every seed, for a search beyond the usual runs.
inline std::uint32_t Seed(int number) {
    return static_cast<std::uint32_t>(qEnvironmentVariableIntValue("PITCHHAVEN_TEST_SEED") + number);
}

} // namespace Testing
