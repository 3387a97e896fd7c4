#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

/// Stands above the season pass's reward track: shows the player's progress and builds the rows.
class RewardsHead : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* rewardTabPrefab MEMBER _rewardTabPrefab)

public:
    /// The level being worked on, from 0, and the points between which it lies. Past the last, both bounds are 0.
    struct Progress {
        int level = 0;
        int points = 0;
        int fromPoints = 0;
        int maxPoints = 0;
    };

    /// Points into the settings. Only the free reward may be null.
    struct Step {
        const Proto::Settings::SeasonPassRewardSetting* free = nullptr;
        const Proto::Settings::SeasonPassRewardSetting* premium = nullptr;
    };

    /// The steps of the track in order, without those whose order is below 1 or that lack a premium reward.
    static std::vector<Step> dualRewardsList();
    static Progress GetSpRewardsProgressParms(const Proto::Profile::GetMyProfileResponse& profile);
    static bool OwnsPass(const Proto::Profile::GetMyProfileResponse& profile);

    void Render();

private:
    void Created() override;
    void RenderProgress(const Progress& progress);
    void RenderTrack(int level, bool owned);

    QQmlComponent* _rewardTabPrefab = nullptr;
    /// Until the page is first opened, there is nothing to write in a new language.
    bool _rendered = false;
};

} // namespace UI::Meta
