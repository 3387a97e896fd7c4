/*
 * Keeps a stored count of views and the time the last one was used up. A reward lowers the count,
 * and reaching zero stamps the time; RemainingAds refills the count once the pack's time limit has
 * passed since then.
 */
#include "ui/shell/ads/AdObjectLimited.h"

#include "engine/time/WallClock.h"
#include "platform/storage/KeyValueStore.h"

namespace UI::Ads {
namespace {

constexpr auto kStoredTimePattern = "MM/dd/yyyy HH:mm:ss";

/// A missing or unreadable time means no cool-down.
QDateTime ParseStoredTime(const QString& text) {
    // The stored text has no zone, so the added Z makes it parse as UTC.
    const QDateTime time = QDateTime::fromString(text + " Z", QString(kStoredTimePattern) + " t");
    return time.isValid() ? time : QDate(1, 1, 1).startOfDay(Qt::UTC);
}

} // namespace

AdObjectLimited::AdObjectLimited(Proto::Settings::AdPack adPack)
    : AdObject(std::move(adPack)),
      _remainingAds(Platform::Prefs().GetInt(CountPrefsKey(), NUMBER_OF_ADS)),
      _adsWatchedTime(ParseStoredTime(Platform::Prefs().GetString(TimePrefsKey()))) {}

void AdObjectLimited::LaunchAd(const Parameters& parameters) {
    if (RemainingAds() > 0)
        AdObject::LaunchAd(parameters);
}

int AdObjectLimited::RemainingAds() {
    if (_remainingAds <= 0 && Ready())
        SetRemainingAds(NUMBER_OF_ADS);
    return _remainingAds;
}

double AdObjectLimited::AdsWatchedRemainingTime() const {
    const std::chrono::duration<double> remaining =
        _adsWatchedTime.addSecs(AdPack().timelimitsec()) - Engine::WallClock::Now();
    return remaining.count();
}

void AdObjectLimited::HandleAdRewarded(const QString& placement) {
    // Raising the count to at least 1 first means a reward arriving at 0 leaves 0, not -1. From 3
    // it gives 2.
    if (placement == Placement())
        SetRemainingAds(std::max(RemainingAds(), 1) - 1);
    // Comes last, so listeners of OnAdSuccessful already read the lowered count.
    AdObject::HandleAdRewarded(placement);
}

void AdObjectLimited::SetRemainingAds(int count) {
    _remainingAds = count;
    Platform::Prefs().SetInt(CountPrefsKey(), count);
    if (count <= 0) {
        _adsWatchedTime = Engine::WallClock::Now();
        Platform::Prefs().SetString(TimePrefsKey(), _adsWatchedTime.toString(kStoredTimePattern));
    }
}

} // namespace UI::Ads
