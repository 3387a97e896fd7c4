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
    return "com.orvane." + Name().toLower();
}

} // namespace Config::Product
