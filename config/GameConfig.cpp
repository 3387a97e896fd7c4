/*
 * Builds one settings record per edition and hands the records out by reference from a table made
 * on first use. Each record starts with the values that the environment may override, then
 * receives the constants of its edition. Selecting an edition also reads the environment again for
 * all editions, so variables must be set before that call to count.
 */
#include "config/GameConfig.h"

#include "config/Deployment.h"

#include "proto/Messages.h"

#include <map>
#include <stdexcept>

namespace Config {
namespace {

GameType selectedEdition = GameType::Tirn;

// UTC keeps the moment the same in whatever time zone the device is.
QDateTime Midnight(int year, int month, int day) {
    return QDate(year, month, day).startOfDay(Qt::UTC);
}

GameConfigSettings DeployedSettings(GameType edition) {
    using Deployment::Value;
    // The lower-case name goes into the default addresses: Tirn gives "dev.tirn.example:6565".
    const QString name = EditionName(edition).toLower();

    GameConfigSettings settings;
    settings.BackendDevUrl = Value("DEV_SERVER", "dev." + name + ".example:6565");
    settings.BackendProdBlueGreenUrl = Value("ADDRESS_URL", "https://static." + name + ".example/address.txt");
    settings.LocalizationServerUrl = Value("LOCALE_URL", "https://static." + name + ".example/locale/");
    if (!settings.LocalizationServerUrl.endsWith('/'))
        settings.LocalizationServerUrl += '/';
    settings.CommunityGroupLink = Value("COMMUNITY_GROUP_URL", "https://social.example/groups/" + name);
    settings.AppStoreUrl = Value("APP_STORE_URL", "https://store.example/ios/" + name);
    settings.PlayStoreUrl = Value("PLAY_STORE_URL", "https://store.example/android/" + name);
    // The advertising keys have no default, so an unset variable leaves the key empty.
    settings.AdAppKeyDevIos = Value("AD_KEY_DEV_IOS");
    settings.AdAppKeyDevAndroid = Value("AD_KEY_DEV_ANDROID");
    settings.AdAppKeyProdIos = Value("AD_KEY_PROD_IOS");
    settings.AdAppKeyProdAndroid = Value("AD_KEY_PROD_ANDROID");
    return settings;
}

GameConfigSettings TirnSettings() {
    // This comes first because it returns a whole record; fields that are not assigned afterwards
    // keep their defaults.
    GameConfigSettings settings = DeployedSettings(GameType::Tirn);
    settings.protoGameType = Proto::Auth::TIRN;
    settings.ShopPackagesPrefix = "tirn_";
    settings.SpritePowerName = "TirnPowerIcon";
    settings.MethodToRenderPoints = "SetPointsTirn";
    settings.PowerIconSprite = R"(<sprite="TeamTable/TeamTableTirnPowerIcon" name="PowerIcon">)";
    settings.PreRegistrationDate = Midnight(2023, 12, 22);
    return settings;
}

GameConfigSettings TalsenaSettings() {
    // The shop prefix is not set for this edition and stays empty.
    GameConfigSettings settings = DeployedSettings(GameType::Talsena);
    settings.protoGameType = Proto::Auth::TALSENA;
    settings.SpritePowerName = "Power_final";
    settings.LiveBonusDistanceFromScoreBoard = 135;
    settings.MethodToRenderPoints = "SetPctTalsena";
    settings.PowerIconSprite = R"(<sprite="TeamTable/TeamTableTalsenaPowerIcon" name="PowerIcon">)";
    settings.PreRegistrationDate = Midnight(2022, 3, 31);
    return settings;
}

GameConfigSettings DrovalineSettings() {
    GameConfigSettings settings = DeployedSettings(GameType::Drovaline);
    settings.VersionType = "Beta";
    settings.protoGameType = Proto::Auth::DROVALINE;
    settings.ShopPackagesPrefix = "drovaline_";
    settings.SpritePowerName = "DrovalinePowerIcon";
    // The same operation name as in Tirn's settings, so renaming the operation means changing
    // both.
    settings.MethodToRenderPoints = "SetPointsTirn";
    settings.PowerIconSprite = R"(<sprite="DrovalinePowerIcon" index=0>)";
    settings.PreRegistrationDate = Midnight(2024, 10, 3);
    settings.PreRegistrationEmojis = {{.Id = "DrovalineCelebration",
                                       .EmojiPrefab = "Prefabs/Emojis/Drovaline-Emoji-Icon",
                                       .isAnimated = true,
                                       .AnimatedEmojiPrefab = "Prefabs/Emojis/Drovaline-Emoji"}};
    return settings;
}

using Table = std::map<GameType, GameConfigSettings>;

Table BuildTable() {
    return {{GameType::Tirn, TirnSettings()},
            {GameType::Talsena, TalsenaSettings()},
            {GameType::Drovaline, DrovalineSettings()}};
}

// A local static is built at the first call, not during the program's static initialisation, when
// other globals might not be ready.
Table& GameSettings() {
    static Table table = BuildTable();
    return table;
}

} // namespace

void GameConfig::SelectEdition(GameType edition) {
    selectedEdition = edition;
    // Assigns into the existing entries instead of replacing the table. The map's nodes stay where
    // they are, so a reference taken earlier remains valid and shows the new values.
    for (const auto& [key, settings] : BuildTable())
        GameSettings().at(key) = settings;
}

GameType GameConfig::Edition() {
    return selectedEdition;
}

const GameConfigSettings& GameConfig::GetSettings(GameType edition) {
    const auto entry = GameSettings().find(edition);
    // Uses `find` because indexing the map would quietly insert an empty record for an unknown
    // edition.
    if (entry == GameSettings().end())
        throw std::out_of_range("Game type configuration not found.");
    return entry->second;
}

} // namespace Config
