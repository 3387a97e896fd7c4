#pragma once

#include "engine/Event.h"
#include "platform/ads/RewardedVideoService.h"
#include "proto/Messages.h"

namespace UI::Ads {

/// One placement of the rewarded videos, named by its ad pack's id.
class AdObject : public QObject {
public:
    using Parameters = Platform::RewardedVideoService::Parameters;

    explicit AdObject(Proto::Settings::AdPack adPack);

    const Proto::Settings::AdPack& AdPack() const { return _adPack; }

    /// Shows a video whose reward reaches the server with `parameters` and no others.
    virtual void LaunchAd(const Parameters& parameters = {});

    /// A video of this placement has rewarded the player.
    Engine::Event<> OnAdSuccessful;

protected:
    QString Placement() const;
    virtual void HandleAdRewarded(const QString& placement);

private:
    Proto::Settings::AdPack _adPack;
};

} // namespace UI::Ads
