/*
 * Maps each edition to its name.
 */
#include "config/GameType.h"

#include <stdexcept>

namespace Config {

QString EditionName(GameType edition) {
    switch (edition) {
    case GameType::Tirn:
        return "Tirn";
    case GameType::Talsena:
        return "Talsena";
    case GameType::Drovaline:
        return "Drovaline";
    }
    // Reached only by a value cast from outside the enumerators, since every case above returns.
    throw std::out_of_range("Unknown game type.");
}

} // namespace Config
