#pragma once

#include "engine/widgets/Button.h"
#include "ui/match/tutorial/hints/TapAnywhere.h"

namespace UI::Onboarding {

/// Clicks its button on a tap anywhere. The click must hide the button, or a tap on the button itself counts twice.
class ButtonInvokeEverywhere : public UI::Onboarding::TapAnywhere {
    Q_OBJECT
    QML_ELEMENT

private:
    void Released() override { Find<Engine::Button>()->Click(); }
};

} // namespace UI::Onboarding
