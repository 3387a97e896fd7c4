#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace Standin {

enum class Edition { Tirn, Talsena, Drovaline };

struct Options {
    std::uint32_t seed = 1;
    Edition edition = Edition::Tirn;
    /// Without it the player is mid-season, captain of a team, with a match live now.
    bool newPlayer = false;
    /// Called on the server's threads.
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    /// The folder that holds the edition's "iso_codes.csv" and language files.
    std::filesystem::path localeFolder;
    /// Whether other players spin and chat. Floors are decided and matches scheduled either way.
    bool othersAct = true;
    /// When false, the owner calls `Server::Tick` whenever the clock has moved.
    bool ticksItself = true;
};

} // namespace Standin
