#pragma once

#include "config/EmojiObject.h"

#include <QDateTime>
#include <QString>

#include <vector>

// Declared here so that reading an edition's constants does not pull in the wire messages.
namespace com::orvane::pitchhaven::proto::auth {
enum GameType : int;
}

namespace Config {

/// Everything that differs between the editions and is fixed while the game runs.
struct GameConfigSettings {
    QString BackendDevUrl;           ///< `host:port` of the development server.
    QString BackendProdBlueGreenUrl; ///< A text file that holds `host:port` of the production server.
    QString LocalizationServerUrl;   ///< The folder of the language files; ends in "/".
    QString VersionType;             ///< Shown after the version on the loading screen.
    com::orvane::pitchhaven::proto::auth::GameType protoGameType{};
    QString ShopPackagesPrefix;
    QString CommunityGroupLink;
    QString SpritePowerName;
    int LiveBonusDistanceFromScoreBoard = 0;
    QString MethodToRenderPoints; ///< The league table row's operation that fills its points column.
    QString AppStoreUrl;
    QString PlayStoreUrl;
    QString AdAppKeyDevIos;
    QString AdAppKeyDevAndroid;
    QString AdAppKeyProdIos;
    QString AdAppKeyProdAndroid;
    QString PowerIconSprite;       ///< A complete rich-text sprite tag.
    QDateTime PreRegistrationDate; ///< Held as UTC, like the registration times that it is compared with.
    std::vector<EmojiObject> PreRegistrationEmojis;
};

} // namespace Config
