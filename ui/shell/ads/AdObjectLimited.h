#pragma once

#include "ui/shell/ads/AdObject.h"

#include <QDateTime>

namespace UI::Ads {

/// A placement that rewards three times and then cools down for its pack's time limit, also across restarts.
class AdObjectLimited final : public AdObject {
public:
    static constexpr int NUMBER_OF_ADS = 3;

    explicit AdObjectLimited(Proto::Settings::AdPack adPack);

    /// Does nothing while no view is left.
    void LaunchAd(const Parameters& parameters = {}) override;

    /// The first read after the cool-down refills the views.
    int RemainingAds();

    /// No cool-down is running.
    bool Ready() const { return AdsWatchedRemainingTime() <= 0; }

    /// Seconds until the cool-down ends; negative once it has.
    double AdsWatchedRemainingTime() const;

    /// When the last view was used up; the earliest date if that has never happened.
    QDateTime AdsWatchedTime() const { return _adsWatchedTime; }

private:
    void HandleAdRewarded(const QString& placement) override;
    void SetRemainingAds(int count);

    QString CountPrefsKey() const { return Placement() + "_count"; }
    QString TimePrefsKey() const { return Placement() + "_time"; }

    int _remainingAds;
    QDateTime _adsWatchedTime;
};

} // namespace UI::Ads
