#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace Network {

/// Turns a reward that the server has granted into the popup that announces it; the popup claims it.
/// Stands beside the StateManager and lives as long.
class RewardsManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Opens the popup at once in the current scene. A reward with malformed metadata is logged and skipped.
    void DisplayReward(const Proto::Reward::GameReward& reward);
    /// Opens the popups of all, in their order, so that the last lies on top; they appear together a few frames on.
    void DisplayRewards(const google::protobuf::RepeatedPtrField<Proto::Reward::GameReward>& rewards);
};

} // namespace Network
