#pragma once

#include <QString>

namespace Config {
struct GameConfigSettings;
}

namespace UI {

enum class TxtSprite { Energy, Gem, Glove, Power, xpBlue, xpOrange, LevelStar, TeamCoin };

namespace SpritesInText {

inline constexpr quint32 kOpaqueWhite = 0xFFFFFFFF;

/// Takes up the edition's power icon.
void Init(const Config::GameConfigSettings& config);

/// The rich-text tag of an inline icon; the colour's bytes are red, green, blue and alpha.
QString Get(TxtSprite sprite, quint32 colour = kOpaqueWhite);

} // namespace SpritesInText
} // namespace UI
