/*
 * Takes the installation's identifier from the store, or draws a random one when there is none and
 * saves it at once.
 */
#include "platform/device/DesktopDevice.h"

#include "platform/storage/KeyValueStore.h"

#include <QUuid>

namespace Platform {
namespace {

constexpr auto kUniqueIdKey = "UniqueId";

} // namespace

DesktopDevice::DesktopDevice(KeyValueStore& storage) : _uniqueId(storage.GetString(kUniqueIdKey)) {
    if (!_uniqueId.isEmpty())
        return;
    // `Id128` gives 32 hexadecimal digits without braces or hyphens.
    _uniqueId = QUuid::createUuid().toString(QUuid::Id128);
    storage.SetString(kUniqueIdKey, _uniqueId);
    storage.Save();
}

} // namespace Platform
