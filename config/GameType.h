#pragma once

#include <QString>

namespace Config {

/// The edition: one game per sport.
enum class GameType {
    Tirn,      ///< Football.
    Talsena,   ///< Baseball.
    Drovaline, ///< Ice hockey.
};

/// The enumerator's name, such as "Tirn", which is also the name of the product.
QString EditionName(GameType edition);

} // namespace Config
