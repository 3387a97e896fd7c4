#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

class RewardsHead : public Engine::Component {
public:
    /// The level being worked on, from 0, and the points between which it lies. Past the last, both bounds are 0.
    struct Progress {
        int level = 0;
        int points = 0;
        int fromPoints = 0;
        int maxPoints = 0;
    };

    static Progress GetSpRewardsProgressParms(const Proto::Profile::GetMyProfileResponse& profile);
};

} // namespace UI::Meta
