/*
 * Turns the names of icons and art into resource addresses for QML and for sprites inside rich
 * texts. The sprite resolver is registered when the application object is created, and its name
 * table is built at the first lookup and then kept.
 */
#include "ui/kit/KitAssets.h"

#include "config/GameConfig.h"
#include "engine/widgets/RichText.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace UI {
namespace {

constexpr QStringView kIconFolder = u":/qml/Pitchhaven/Kit/icons";

/// Every icon is a sprite under its own name; these are the further names that texts use.
QHash<QString, QString> SpriteIcons() {
    QHash<QString, QString> icons{
        {"CaptainBadge", "captain"},
        {"DonateTeamCoinsGemIcon", "gem"},
        {"DonateTeamCoinsTeamCoinIcon", "team-coin"},
        {"DrovalinePowerIcon", "power-drovaline"},
        {"EnergyGiftN", "energy"},
        {"EnergyRechargeIconSmall", "energy-recharge"},
        {"ExtendedEnergyBar0", "energy-cap"},
        {"GemIconShop", "gem"},
        {"GloveIcon", "glove"},
        {"PositionSmallIconT", "position"},
        {"Power_final", "power-talsena"},
        {"TeamTableTalsenaPowerIcon", "power-talsena"},
        {"TeamTableTeamCoinIcon", "team-coin"},
        {"TeamTableTirnPowerIcon", "power-tirn"},
        {"TirnPowerIcon", "power-tirn"},
        {"XPbigOrange", "xp-orange"},
        {"XPcone1-med", "xp-cone"},
        {"XPwithGlare", "xp"},
        {"g08", "star"},
    };
    // Files are added after the further names, so an icon file that bears one of those names wins
    // over the entry above.
    for (const QFileInfo& file : QDir(kIconFolder.toString()).entryInfoList(QDir::Files))
        icons.insert(file.baseName(), file.baseName());
    return icons;
}

void RegisterSprites() {
    Engine::RichText::SetSpriteResolver([](const QString& name) {
        static const QHash<QString, QString> icons = SpriteIcons();
        // An unknown sprite gives an empty value here, and icon turns that into an empty address.
        return KitAssets::icon(icons.value(name));
    });
}

Q_COREAPP_STARTUP_FUNCTION(RegisterSprites)

} // namespace

QString KitAssets::Edition() {
    return Config::EditionName(Config::GameConfig::Edition()).toLower();
}

QUrl KitAssets::icon(const QString& name) {
    return name.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc%1/%2.svg").arg(kIconFolder, name));
}

QUrl KitAssets::art(const QString& name) {
    // Asked by every picture that a row or page makes; the resources never change while the game runs.
    static QHash<QString, QUrl> found;
    const QString pattern = QStringLiteral(":/assets/art/%1/%2.svg");
    const QString own = pattern.arg(Edition(), name);
    // The key holds the edition, so one edition's answer is not given to another. The shared
    // address is stored without a check that its file exists.
    if (const auto known = found.constFind(own); known != found.cend())
        return *known;
    return *found.insert(own, QUrl("qrc" + (QFile::exists(own) ? own : pattern.arg("common", name))));
}

} // namespace UI
