#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/ads/AdObjectLimited.h"

#include <deque>

namespace UI::Ads {

/// The game scene's rewarded videos. The server grants the rewards; this launches the videos and shows their outcome.
class AdManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Runs `callback` once the placements exist, which is at once if they do; never after `owner` is gone.
    void OnAdManagerInitialized(const QObject* owner, std::function<void()> callback);

    /// Each is null when the server's settings have no such pack.
    AdObjectLimited* EnergyAd() const { return _energyAd.get(); }
    AdObjectLimited* CurrencyAd() const { return _currencyAd.get(); }
    AdObject* MatchRewardAd() const { return _matchRewardAd.get(); }

    /// `onSuccessful` runs when the video rewards the player, and is dropped when it is abandoned or fails.
    void LaunchDoubleMatchRewardAd(const QString& rewardId, std::function<void()> onSuccessful);

protected:
    void Created() override;

private:
    void InitAdObjects();
    void AddAdObject(const Proto::Settings::AdPack& pack);
    void RunMatchRewardedActions();
    void OnVideoRewarded(const QString& placement);
    void OnShowFailed(const QString& description);

    Engine::Event<> _onAdManagerInitialized;
    bool _initialized = false;
    std::unique_ptr<AdObjectLimited> _energyAd;
    std::unique_ptr<AdObjectLimited> _currencyAd;
    std::unique_ptr<AdObject> _matchRewardAd;
    std::deque<std::function<void()>> _matchRewardedActions;
};

} // namespace UI::Ads
