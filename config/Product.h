#pragma once

#include "config/GameConfig.h"

/// How the running edition presents itself to players and to the stores.
namespace Config::Product {

inline QString Name() {
    return EditionName(GameConfig::Edition());
}

inline QString Version() {
    return QStringLiteral("1.0.0");
}

inline QString PackageId() {
    return "com.orvane." + Name().toLower();
}

} // namespace Config::Product
