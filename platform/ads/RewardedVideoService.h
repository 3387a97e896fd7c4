#pragma once

#include "engine/Event.h"

#include <QMap>
#include <QString>

namespace Platform {

/// Shows videos and tells the game server of each one that was watched to its end. Main thread only.
class RewardedVideoService {
public:
    using Parameters = QMap<QString, QString>;

    virtual ~RewardedVideoService() = default;

    virtual void SetUserId(const QString& userId) = 0;
    /// What the server is sent with the reward of every video shown from now on.
    virtual void SetServerParameters(const Parameters& parameters) = 0;
    virtual void ClearServerParameters() = 0;

    virtual void Initialize(const QString& appKey) = 0;
    /// Writes a diagnostic to the log.
    virtual void ValidateIntegration() = 0;

    virtual void LoadVideo() = 0;
    [[nodiscard]] virtual bool IsVideoAvailable() const = 0;
    /// Leads to `OnShowFailed` or `OnOpened`. Does nothing while a video is open.
    virtual void ShowVideo(const QString& placement) = 0;

    Engine::Event<> OnInitialized;
    Engine::Event<> OnVideoAvailable;
    Engine::Event<> OnVideoUnavailable;
    Engine::Event<> OnOpened;
    Engine::Event<QString /*placement*/> OnRewarded;
    /// Ends every opened video, after its `OnRewarded` if it earned one.
    Engine::Event<> OnClosed;
    Engine::Event<QString /*description*/> OnShowFailed;
};

RewardedVideoService& Ads();

} // namespace Platform
