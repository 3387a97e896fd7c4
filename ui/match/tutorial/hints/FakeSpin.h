#pragma once

#include "ui/match/tutorial/hints/TapAnywhere.h"

namespace UI::Onboarding {

/// Stands in a step's hint and plays the step on a tap anywhere. The attack button only shows the press.
class FakeSpin : public UI::Onboarding::TapAnywhere {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Engine::Event<> OnFakeSpinTriggered;

private:
    void Pressed() override;
    void Released() override;
};

} // namespace UI::Onboarding
