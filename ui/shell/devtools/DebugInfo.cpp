/*
 * Writes the device id, user id and app version into a label once, at creation. Each tap on the
 * button copies the same facts with localized captions, shows a brief notice and counts towards
 * revealing the console.
 */
#include "ui/shell/devtools/DebugInfo.h"

#include "config/Product.h"
#include "engine/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "platform/device/ClipboardService.h"
#include "platform/device/DeviceService.h"
#include "ui/localization/Terms.h"

namespace UI {
namespace {

// Empty while no profile is cached. The label keeps whatever this gave at creation, but a tap asks
// again and can copy an id that arrived later.
QString UserId() {
    const Network::ProfilePtr profile = Network::StateManager::Instance().CachedUserProfile();
    return profile ? Engine::ToQt(profile->userid()) : QString();
}

} // namespace

void DebugInfo::Created() {
    Find<Engine::Label>("Text")->SetPlainText(
        QStringLiteral("Device ID: %1 \n User ID: %2 \n App version: %3 \n")
            .arg(Platform::Device().UniqueId(), UserId(), Config::Product::Version()));
    Engine::SetActive(_console, false);
    Engine::SetActive(_copied, false);
    Find<Engine::Button>()->OnClick.Subscribe(this, &DebugInfo::OnClick);
}

void DebugInfo::OnClick() {
    constexpr int kTapsForConsole = 20;
    constexpr double kNoticeSeconds = 0.5;
    Engine::SetActive(_copied, true);
    Platform::Clipboard().SetText(QStringLiteral("%1 %2 \n %3 %4 \n %5 version: %6")
                                      .arg(Term("misc.popups.settings.device"), Platform::Device().UniqueId(),
                                           Term("misc.popups.settings.user"), UserId(), Config::Product::Name(),
                                           Config::Product::Version()));
    // The count is never reset, so the taps need not be quick: the 20th reveals the console, and
    // later ones activate it again.
    if (++_clicked >= kTapsForConsole)
        Engine::SetActive(_console, true);
    After(kNoticeSeconds, [this] { Engine::SetActive(_copied, false); });
}

} // namespace UI
