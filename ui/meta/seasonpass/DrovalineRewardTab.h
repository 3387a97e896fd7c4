#pragma once

#include "ui/meta/seasonpass/RewardTab.h"

namespace UI::Meta {

/// The ice-hockey row: a light runs down the middle of the track as far as the last level reached, which pulses.
class DrovalineRewardTab : public UI::Meta::RewardTab {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sprReadyHighlight MEMBER _sprReadyHighlight)

public:
    void Render(const Reward& free, const Reward& premium, bool dark) override;

private:
    void RenderLight();
    Engine::Routine Pulse();

    QUrl _sprReadyHighlight;
    Engine::RoutineHandle _pulse;
};

} // namespace UI::Meta
