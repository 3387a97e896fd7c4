#pragma once

#include "engine/scene/Component.h"
#include "network/StateManager.h"
#include "ui/match/floorlist/FloorTimes.h"

namespace Engine {
class Label;
}

namespace UI::Match {

/// The face of an open row: the floor's countdown, or before it the call to play or to watch.
class InningTimer : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Both are set before the timer is shown.
    FloorTimes times;
    Network::MatchStatePtr match;

    void Render();

private:
    void Created() override;
    void Enabled() override;
    void FirstFrame() override;
    void EveryFrame() override;

    Engine::Label* _time = nullptr;
    bool _mayPlay = false;
};

} // namespace UI::Match
