/*
 * Checks both ad placements every frame and shows the icon while at least one is ready; a missing
 * placement counts as not ready.
 */
#include "ui/meta/shop/videos/AdNotification.h"

#include "ui/shell/ads/AdManager.h"

namespace UI::Meta {

void AdNotification::Created() {
    _adManager = Engine::FindOfType<Ads::AdManager>();
    WantEveryFrame();
}

void AdNotification::EveryFrame() {
    const auto isReady = [](const Ads::AdObjectLimited* ad) { return ad && ad->Ready(); };
    Engine::SetActive(_notificationIcon, isReady(_adManager->EnergyAd()) || isReady(_adManager->CurrencyAd()));
}

} // namespace UI::Meta
