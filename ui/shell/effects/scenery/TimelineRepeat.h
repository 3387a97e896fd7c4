#pragma once

#include "engine/motion/Timeline.h"

namespace UI {

/// Plays two timelines in turn, one every `interval` seconds.
class TimelineRepeat : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Timeline* timeline1 MEMBER _timeline1)
    Q_PROPERTY(Engine::Timeline* timeline2 MEMBER _timeline2)
    Q_PROPERTY(double interval MEMBER _interval)
    Q_PROPERTY(bool isPlayingFirstTimeline MEMBER _isPlayingFirstTimeline)

public:
    void PlayNextTimeline();
    static void PauseTimeline(Engine::Timeline* timeline) { timeline->Pause(); }

    /// These two switch every active `SignalReceiver` of the scene.
    static void EnableSignalReceiver() { SwitchSignalReceivers(true); }
    static void DisableSignalReceiver() { SwitchSignalReceivers(false); }

private:
    void FirstFrame() override;

    static void SwitchSignalReceivers(bool on);

    Engine::Timeline* _timeline1 = nullptr;
    Engine::Timeline* _timeline2 = nullptr;
    double _interval = 10;
    bool _isPlayingFirstTimeline = true;
};

} // namespace UI
