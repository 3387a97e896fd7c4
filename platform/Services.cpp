/*
 * Builds the desktop services as members of one object, which the free accessors reach through a
 * global pointer. Member order matters, since later services are built from earlier ones: the
 * device reads deviceStorage, and its identifier then goes into the credential store and the game
 * services. The accessors throw until construction has finished and again once destruction has
 * begun.
 */
#include "platform/Services.h"

#include "platform/storage/KeychainCredentialStore.h"
#include "platform/storage/MemoryCredentialStore.h"

#include <QStandardPaths>

#include <atomic>

namespace Platform {
namespace {

// Atomic, so that threads may read the pointer while it changes; it does not keep the object
// alive.
std::atomic<Services*> current = nullptr;

QString DataFile(const Services::Options& options, const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/pitchhaven/" +
           options.productName.toLower() + '/' + name;
}

std::unique_ptr<CredentialStore> MakeCredentialStore(const Services::Options& options, const QString& deviceId) {
    // The keyring outlives the data folder; naming the device keeps a fresh installation from inheriting a sign-in.
    const QString service = QString("%1 (%2)").arg(options.productName, deviceId);
    if (options.sandboxed)
        return std::make_unique<MemoryCredentialStore>(service);
    return std::make_unique<KeychainCredentialStore>(service);
}

} // namespace

Services::Services(const Options& options)
    : prefs(DataFile(options, "prefs.json")),
      deviceStorage(DataFile(options, "device.json")),
      device(deviceStorage),
      credentials(MakeCredentialStore(options, device.UniqueId())),
      clipboard(options.sandboxed),
      browser(options.sandboxed),
      picker(options.sandboxed),
      store(deviceStorage),
      ads(network, options.adRewardUrl),
      gameServices(device.UniqueId()) {
    // Checked after the members are built. Throwing from here destroys them without running the
    // destructor, so the instance that already stands stays current.
    if (current)
        throw std::logic_error("The platform services exist already.");
    current = this;
}

Services::~Services() {
    // Cleared before the members are destroyed, so an accessor used during their teardown throws
    // instead of returning a service that may be gone.
    current = nullptr;
}

Services& Services::Current() {
    Services* services = current;
    if (!services)
        throw std::logic_error("The platform services do not exist.");
    return *services;
}

KeyValueStore& Prefs() {
    return Services::Current().prefs;
}

CredentialStore& Credentials() {
    return *Services::Current().credentials;
}

HttpClient& Http() {
    return Services::Current().network;
}

TcpClient& Tcp() {
    return Services::Current().network;
}

DeviceService& Device() {
    return Services::Current().device;
}

ClipboardService& Clipboard() {
    return Services::Current().clipboard;
}

BrowserService& Browser() {
    return Services::Current().browser;
}

FilePicker& Picker() {
    return Services::Current().picker;
}

StoreService& Store() {
    return Services::Current().store;
}

RewardedVideoService& Ads() {
    return Services::Current().ads;
}

GameServicesAccount& GameServices() {
    return Services::Current().gameServices;
}

PushService& Push() {
    return Services::Current().push;
}

AnalyticsService& Analytics() {
    return Services::Current().analytics;
}

AttributionService& Attribution() {
    return Services::Current().attribution;
}

CrashReporter& Crashes() {
    return Services::Current().crashes;
}

} // namespace Platform
