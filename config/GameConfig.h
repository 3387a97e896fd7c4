#pragma once

#include "config/GameConfigSettings.h"
#include "config/GameType.h"

namespace Config {

/// The edition table, and the edition that this process runs.
class GameConfig {
public:
    GameConfig() = delete;

    /// Fixes the process's edition and reads the deployment values from the environment. Call it before the game
    /// starts. References from `GetSettings` stay valid.
    static void SelectEdition(GameType edition);

    /// Tirn until one is selected.
    static GameType Edition();

    /// The edition's shared record. Throws `std::out_of_range` for a value that is no edition.
    static const GameConfigSettings& GetSettings(GameType edition);

    static const GameConfigSettings& Current() { return GetSettings(Edition()); }
};

} // namespace Config
