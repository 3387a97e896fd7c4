#pragma once

#include "engine/scene/Component.h"

namespace UI {
class SubScreen;
}

namespace UI::Match {

/// Says up to which bet a live spin is free, and for how much longer.
class TopButtonsFreeSpinEvent : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;

    void SubScreen_OnSubScreenShow(SubScreen* subScreen);
    void RenderSideText();
    Engine::Routine UpdateTimer();

    bool _timerEnabled = false;
    Engine::RoutineHandle _timer;
};

} // namespace UI::Match
