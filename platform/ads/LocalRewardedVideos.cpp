/*
 * Plays the part of an ad network as a small state machine. Once a video is loaded and the
 * inventory is not empty, `ShowVideo` moves from Idle to Playing; from there it goes straight back
 * to Idle when abandoned, or through Rewarding while a GET request tells the server. The address
 * of that request is built when the video opens, so a user or parameters set later count for the
 * next video.
 */
#include "platform/ads/LocalRewardedVideos.h"

#include "engine/Log.h"
#include "engine/async/Dispatcher.h"
#include "platform/net/HttpClient.h"

#include <QUrl>
#include <QUrlQuery>

namespace Platform {

void LocalRewardedVideos::Initialize(const QString& appKey) {
    _hasAppKey = !appKey.isEmpty();
    // Later calls still update the key flag but announce nothing. The event is posted, so a caller
    // can subscribe right after this call.
    if (!std::exchange(_initialized, true))
        Engine::Dispatcher::Post(Engine::Bind(this, [this] { OnInitialized.Raise(); }));
}

void LocalRewardedVideos::ValidateIntegration() {
    Engine::Log::Info("Rewarded videos: placeholders only; application key {0}; rewards go to {1}",
                      _hasAppKey ? "set" : "not set", QUrl(_rewardUrl).host());
}

void LocalRewardedVideos::LoadVideo() {
    // A load asked for before `Initialize` does not count and has to be repeated afterwards.
    _loaded = _initialized;
    UpdateAvailability();
}

void LocalRewardedVideos::ShowVideo(const QString& placement) {
    if (IsOpen())
        return;
    if (!_available) {
        OnShowFailed.Raise("No video is available");
        return;
    }

    _placement = placement;
    _notificationUrl = NotificationUrl(placement);
    SetPlayback(Playback::Playing);
    OnOpened.Raise();
}

void LocalRewardedVideos::CompleteVideo() {
    if (!IsPlaying())
        return;

    SetPlayback(Playback::Rewarding);
    // The state is already Rewarding here, so a second `CompleteVideo` or an `AbandonVideo` does
    // nothing while the reply is due.
    _http.GetAsync(_notificationUrl, this, [this](const HttpResult& result) {
        // Posted apart, so that a handler which throws cannot keep the video open for ever.
        Engine::Dispatcher::Post(Engine::Bind(this, [this] { Close(); }));
        if (result.error)
            OnShowFailed.Raise("The reward did not reach the server: " + *result.error);
        else
            OnRewarded.Raise(_placement);
    });
}

void LocalRewardedVideos::AbandonVideo() {
    if (IsPlaying())
        Close();
}

void LocalRewardedVideos::SimulateInventory(bool hasVideos) {
    _hasVideos = hasVideos;
    UpdateAvailability();
}

QString LocalRewardedVideos::NotificationUrl(const QString& placement) const {
    QUrl url(_rewardUrl);
    // Starts from the query that the reward address already has, so its own items are kept.
    QUrlQuery query(url);
    // QUrlQuery leaves "+" and "%" as they are, and a server would decode them.
    const auto add = [&query](const QString& name, const QString& value) {
        // A value "a+b" is sent as "a%2Bb"; a bare "+" could reach the server as a blank.
        query.addQueryItem(QUrl::toPercentEncoding(name), QUrl::toPercentEncoding(value));
    };
    add("user", _userId);
    add("placement", placement);
    for (const auto& [name, value] : _parameters.asKeyValueRange())
        add(name, value);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void LocalRewardedVideos::SetPlayback(Playback playback) {
    _playback = playback;
    OnPlaybackChanged.Raise();
}

void LocalRewardedVideos::UpdateAvailability() {
    const bool available = _loaded && _hasVideos;
    // The new value is stored before the event, so a handler that asks `IsVideoAvailable` gets the
    // current answer.
    if (std::exchange(_available, available) != available)
        (available ? OnVideoAvailable : OnVideoUnavailable).Raise();
}

void LocalRewardedVideos::Close() {
    SetPlayback(Playback::Idle);
    OnClosed.Raise();
}

} // namespace Platform
