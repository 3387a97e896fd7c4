/*
 * Shows the player's id and copies it with the device id and app version when pressed. The id
 * stored by an earlier run is shown first, and AdoptSignedInId replaces and stores it once a
 * cached profile brings another. Render rebuilds the label after such a change and whenever the
 * texts are rendered anew.
 */
#include "ui/shell/devtools/PlayerIdTab.h"

#include "config/Product.h"
#include "engine/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/PointerArea.h"
#include "network/StateManager.h"
#include "platform/device/ClipboardService.h"
#include "platform/device/DeviceService.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/LocalizationManager.h"

#include <QRegularExpression>

namespace UI {

using Network::StateManager;

void PlayerIdTab::Created() {
    // Remembered before any press, because Copy replaces the symbol's picture.
    _sprDefaultCopy = Find<Engine::Picture>("Copy/Symbol")->Source();
    _userId = Platform::Prefs().GetString(LOCAL_ID_PREFS_KEY, "UNKNOWN");
    Render();

    Find<Engine::PointerArea>()->OnPointerDown.Subscribe(this, &PlayerIdTab::Copy);
    LocalizationManager::OnRenderTexts.Subscribe(this, &PlayerIdTab::Render);
    StateManager::OnLoginSuccessful.Subscribe(this, &PlayerIdTab::AdoptSignedInId);
    // At the first sign-in of a run, the profile has yet to be fetched.
    StateManager::Instance().OnGameReady(this, [this] { AdoptSignedInId(); });
}

void PlayerIdTab::Render() {
    const LocalizationManager* localization = LocalizationManager::Find();
    // The English caption stands in until the localization has its terms.
    QString label = localization && localization->HasTerms() ? Term("misc.popups.settings.user") : "User ID:";
    // With the id hidden, the colon has nothing to introduce and is cut: "User ID:" becomes "User
    // ID".
    Find<Engine::Label>("Value")->SetPlainText(_showPlayerId ? QString(label + ' ' + _userId)
                                                             : label.remove(QRegularExpression("^:+|:+$")));
}

void PlayerIdTab::AdoptSignedInId() {
    const Network::ProfilePtr profile = StateManager::Instance().CachedUserProfile();
    const QString userId = profile ? Engine::ToQt(profile->userid()) : QString();
    // Without a profile, the stored id stays. Sign-in and game-ready can both call this, and the
    // second call ends here if the id is the same.
    if (userId.isEmpty() || userId == _userId)
        return;
    _userId = userId;
    Platform::Prefs().SetString(LOCAL_ID_PREFS_KEY, _userId);
    Render();
}

void PlayerIdTab::Copy() {
    constexpr double kCopiedSeconds = 2.5;
    Platform::Clipboard().SetText(
        QStringLiteral("Device ID: %1\nUser ID: %2\n%3 version: %4\n")
            .arg(Platform::Device().UniqueId(), _userId, Config::Product::Name(), Config::Product::Version()));
    auto* symbol = Find<Engine::Picture>("Copy/Symbol");
    symbol->SetSource(_sprCopied);
    // Restores the remembered picture, not the one found at the press, so pressing again within
    // 2.5 seconds cannot leave the copied symbol in place for good.
    After(kCopiedSeconds, [this, symbol] { symbol->SetSource(_sprDefaultCopy); });
}

} // namespace UI
