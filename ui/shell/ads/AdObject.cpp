/*
 * Launches the rewarded video of one placement and passes on only those of the service's shared
 * reward signals that name this placement.
 */
#include "ui/shell/ads/AdObject.h"

#include "engine/Text.h"

namespace UI::Ads {

AdObject::AdObject(Proto::Settings::AdPack adPack) : _adPack(std::move(adPack)) {
    Platform::Ads().OnRewarded.Subscribe(this, &AdObject::HandleAdRewarded);
}

void AdObject::LaunchAd(const Parameters& parameters) {
    // The service holds the parameters, so clearing them keeps an earlier launch's values out of
    // this one.
    Platform::Ads().ClearServerParameters();
    if (!parameters.isEmpty())
        Platform::Ads().SetServerParameters(parameters);
    Platform::Ads().ShowVideo(Placement());
}

QString AdObject::Placement() const {
    return Engine::ToQt(_adPack.id());
}

void AdObject::HandleAdRewarded(const QString& placement) {
    if (placement == Placement())
        OnAdSuccessful.Raise();
}

} // namespace UI::Ads
