#pragma once

#include <QString>

/// How the running edition presents itself to players and to the stores.
namespace Config::Product {

QString Name();
QString Version();
QString PackageId();
/// The build option `PITCHHAVEN_DEVELOPER_BUILD`; off for the stores.
bool IsDeveloperBuild();

} // namespace Config::Product
