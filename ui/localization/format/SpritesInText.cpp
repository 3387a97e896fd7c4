/*
 * Builds icon tags from one shared table of sprite names. Init replaces the power entry, so a tag
 * made before it carries the default name.
 */
#include "ui/localization/format/SpritesInText.h"

#include "config/GameConfigSettings.h"

#include <map>

namespace UI::SpritesInText {
namespace {

constexpr int kColourDigits = 8;
constexpr int kHexadecimal = 16;

std::map<TxtSprite, QString>& SpriteNames() {
    // Get looks names up with at(), which throws for a missing key, so a new TxtSprite needs an
    // entry here.
    static std::map<TxtSprite, QString> names{
        {TxtSprite::Energy, "EnergyGiftN"}, {TxtSprite::Gem, "GemIconShop"},
        {TxtSprite::Glove, "GloveIcon"},    {TxtSprite::Power, "Power_final"},
        {TxtSprite::xpBlue, "XPwithGlare"}, {TxtSprite::xpOrange, "XPbigOrange"},
        {TxtSprite::LevelStar, "g08"},      {TxtSprite::TeamCoin, "DonateTeamCoinsPopup/DonateTeamCoinsTeamCoinIcon"},
    };
    return names;
}

} // namespace

void Init(const Config::GameConfigSettings& config) {
    SpriteNames()[TxtSprite::Power] = config.SpritePowerName;
}

QString Get(TxtSprite sprite, quint32 colour) {
    // Padding keeps leading zero bytes: 0x00FF00FF would otherwise shrink to "FF00FF".
    const QString digits = QString::number(colour, kHexadecimal).toUpper().rightJustified(kColourDigits, u'0');
    return QStringLiteral("<sprite=\"%1\" index=0 color=#%2>").arg(SpriteNames().at(sprite), digits);
}

} // namespace UI::SpritesInText
