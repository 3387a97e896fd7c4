#pragma once

#include "platform/ads/RewardedVideoService.h"

#include <QObject>

namespace Platform {

class HttpClient;

/// Stands in for an ad network. The window shows a placeholder while `IsOpen`, and reports how it ended.
class LocalRewardedVideos final : public QObject, public RewardedVideoService {
public:
    /// The server learns of a reward by `GET <rewardUrl>?user=…&placement=…`, followed by the server parameters.
    LocalRewardedVideos(HttpClient& http, QString rewardUrl) : _http(http), _rewardUrl(std::move(rewardUrl)) {}

    void SetUserId(const QString& userId) override { _userId = userId; }
    void SetServerParameters(const Parameters& parameters) override { _parameters = parameters; }
    void ClearServerParameters() override { _parameters.clear(); }
    void Initialize(const QString& appKey) override;
    void ValidateIntegration() override;
    void LoadVideo() override;
    [[nodiscard]] bool IsVideoAvailable() const override { return _available; }
    void ShowVideo(const QString& placement) override;

    /// Playing, or played and waiting for the server.
    [[nodiscard]] bool IsOpen() const { return _playback != Playback::Idle; }
    [[nodiscard]] bool IsPlaying() const { return _playback == Playback::Playing; }
    /// The video was watched to its end. The player is rewarded once the server has accepted the notification.
    void CompleteVideo();
    void AbandonVideo();

    /// Makes the network run out of videos, or have them again.
    void SimulateInventory(bool hasVideos);

    Engine::Event<> OnPlaybackChanged;

private:
    enum class Playback { Idle, Playing, Rewarding };

    [[nodiscard]] QString NotificationUrl(const QString& placement) const;
    void SetPlayback(Playback playback);
    void UpdateAvailability();
    void Close();

    HttpClient& _http;
    const QString _rewardUrl;
    QString _userId;
    Parameters _parameters;
    bool _initialized = false;
    bool _hasAppKey = false;
    bool _loaded = false;
    bool _hasVideos = true;
    bool _available = false;
    Playback _playback = Playback::Idle;
    QString _placement;
    QString _notificationUrl;
};

} // namespace Platform
