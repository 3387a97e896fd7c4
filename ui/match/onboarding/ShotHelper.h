#pragma once

#include "engine/scene/Component.h"

namespace UI::Onboarding {

/// The tutorial's hints around a shot: it asks for the shot, comments on it, and then brings the step hints back.
class ShotHelper : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
    void Enabled() override;

    void ShotAttempt();
    void ShowShotHelp(bool shown);
};

} // namespace UI::Onboarding
