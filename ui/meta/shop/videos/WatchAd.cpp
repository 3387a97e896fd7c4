/*
 * Drives a rewarded video's button through three looks: ready with a video, ready without one, and
 * spent with a count-down. Created gathers the widgets, and Init picks the placement once the ad
 * manager is initialised. After that CheckState decides between ready and spent, while
 * ShowAvailability handles the two ready looks. A successful ad, enabling the object and the end
 * of the count-down all lead back to CheckState.
 */
#include "ui/meta/shop/videos/WatchAd.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/format/TextFormat.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/shop/ShopLabels.h"
#include "ui/meta/shop/effects/NoAdAnim.h"
#include "ui/shell/ads/AdManager.h"

namespace UI::Meta {

namespace {

constexpr QColor kSpentCounterColor(163, 163, 163);

} // namespace

void WatchAd::Created() {
    _button = Engine::NamedParent(Item());
    Engine::Find<Engine::Button>(_button)->OnClick.Subscribe(this, &WatchAd::OnClick);
    _image = Find<Engine::Picture>();
    _knob = Engine::Find<Engine::Picture>(_button, "Counter");
    _counter = LabelAt(_button, "Counter");
    _time = LabelAt(_button, "Time");
    // The active pictures are taken from the template here, before any state change replaces them.
    _sprButtonActive = _image->Source();
    _sprKnobActive = _knob->Source();
    _children = Item()->childItems();

    Platform::Ads().OnVideoAvailable.Subscribe(this, [this] { ShowAvailability(true); });
    Platform::Ads().OnVideoUnavailable.Subscribe(this, [this] { ShowAvailability(false); });
    Engine::FindOfType<Ads::AdManager>()->OnAdManagerInitialized(this, [this] { Init(); });
}

void WatchAd::Enabled() {
    // The object may be enabled before Init has found a placement, and CheckState needs one.
    if (_currentAdObject)
        CheckState();
}

void WatchAd::Init() {
    const auto* manager = Engine::FindOfType<Ads::AdManager>();
    const bool paysGems = _adType == AdType::Currency;
    _currentAdObject = paysGems ? manager->CurrencyAd() : manager->EnergyAd();
    if (!_currentAdObject) {
        // The placement stays null from here on, which the other handlers check before they use
        // it.
        Engine::SetActive(_button, false);
        return;
    }

    const auto& reward = _currentAdObject->AdPack().reward();
    LabelAt(_button, "Header")->SetText(paysGems ? GemsText(reward.hardcurrency()) : EnergyText(reward.energy()));
    _currentAdObject->OnAdSuccessful.Subscribe(this, &WatchAd::CheckState);
    CheckState();
}

void WatchAd::CheckState() {
    const bool ready = _currentAdObject->Ready();
    _counter->SetText(QString::number(_currentAdObject->RemainingAds()));
    _counter->SetColor(ready ? QColor(Qt::white) : kSpentCounterColor);
    _knob->SetSource(ready ? _sprKnobActive : _sprKnobDisabled);
    Engine::SetActive(_time, !ready);
    for (QQuickItem* child : std::as_const(_children))
        Engine::SetActive(child, ready);

    if (ready) {
        ShowAvailability(Platform::Ads().IsVideoAvailable());
        return;
    }
    _image->SetSource(_sprButtonDisabled);
    Find<NoAdAnim>()->Stop();
    // CheckState can run repeatedly while the placement is spent, so a running count-down is kept
    // rather than doubled.
    if (!_countdown.IsRunning())
        _countdown = StartRoutine(CountDown());
}

void WatchAd::ShowAvailability(bool hasVideo) {
    // Video events can arrive while the placement is spent; they must not replace the disabled
    // look.
    if (!_currentAdObject || !_currentAdObject->Ready())
        return;
    _image->SetSource(hasVideo ? _sprButtonActive : _sprButtonDisabled);
    if (hasVideo)
        Find<NoAdAnim>()->Stop();
    else
        Find<NoAdAnim>()->Run();
}

Engine::Routine WatchAd::CountDown() {
    do {
        // The time is held at zero in case it runs out before the placement reports ready. 3725
        // seconds read "01:02:05".
        const auto left = TimeSpan::FromSeconds(std::max(0.0, _currentAdObject->AdsWatchedRemainingTime()));
        _time->SetText(Format("{0:D2}:{1:D2}:{2:D2}", left.hours, left.minutes, left.seconds));
        co_await Engine::Seconds(1);
    } while (!_currentAdObject->Ready());
    CheckState();
}

void WatchAd::OnClick() {
    Network::StateManager::Instance().SetPlayerActivity();
    if (_currentAdObject)
        _currentAdObject->LaunchAd();
}

} // namespace UI::Meta
