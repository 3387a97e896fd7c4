/*
 * Names the sounds by group; each group has its own clip table and its own play method in
 * AudioManager.
 */
#pragma once

namespace App {

enum class SpinSfx {
    CardTurn,
    XpLow,
    XpMid,
    XpHigh,
    ShootApplause,
    ShootCatch,
    ShootOuh,
    ShootShot,
    Firework01,
    Firework02,
    Firework03,
    GiftSent,
};

enum class MenuSfx { Click, League, Play, SeasonPass, Shop, Team };

enum class MiscellaneousSfx { LevelUp };

enum class EmojiSfx { Card, Fireball, Tirn, Flare };

} // namespace App
