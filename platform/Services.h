#pragma once

#include "platform/account/LocalGameServices.h"
#include "platform/account/LocalPush.h"
#include "platform/ads/LocalRewardedVideos.h"
#include "platform/device/DesktopBrowser.h"
#include "platform/device/DesktopClipboard.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DesktopFilePicker.h"
#include "platform/net/DesktopNetwork.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/FileKeyValueStore.h"
#include "platform/store/LocalStore.h"
#include "platform/telemetry/LocalAnalytics.h"
#include "platform/telemetry/LocalAttribution.h"
#include "platform/telemetry/LocalCrashReporter.h"

#include <memory>

namespace Platform {

/// The desktop's implementation of every service. While it lives, the accessors beside the interfaces (`Prefs()`,
/// `Http()` and so on) lead here. The game uses only those; the members are for the window's system dialogs and tests.
class Services {
public:
    struct Options {
        QString productName;
        QString adRewardUrl;
        /// Keeps away from the desktop's keyring, browser, clipboard and file dialog.
        bool sandboxed = qEnvironmentVariableIntValue("PITCHHAVEN_SANDBOX") != 0;
    };

    /// Only one may exist at a time. Its files lie in `$XDG_DATA_HOME/pitchhaven/<product>/`.
    explicit Services(const Options& options);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Throws `std::logic_error` while none exists.
    static Services& Current();

    FileKeyValueStore prefs;
    /// What a phone keeps outside the game: the device's identifier and the store's unfinished purchases.
    FileKeyValueStore deviceStorage;
    DesktopDevice device;
    const std::unique_ptr<CredentialStore> credentials;
    DesktopNetwork network;
    DesktopClipboard clipboard;
    DesktopBrowser browser;
    DesktopFilePicker picker;
    LocalStore store;
    LocalRewardedVideos ads;
    LocalGameServices gameServices;
    LocalPush push;
    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalCrashReporter crashes;
};

} // namespace Platform
