/*
 * Derives the name and package id from the edition selected at the time of the call.
 */
#include "config/Product.h"

#include "config/GameConfig.h"

namespace Config::Product {

QString Name() {
    return EditionName(GameConfig::Edition());
}

QString Version() {
    return PITCHHAVEN_VERSION;
}

QString PackageId() {
    // Talsena gives "com.orvane.talsena".
    return "com.orvane." + Name().toLower();
}

bool IsDeveloperBuild() {
    return PITCHHAVEN_DEVELOPER_BUILD;
}

} // namespace Config::Product
