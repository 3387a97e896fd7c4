#pragma once

#include "engine/scene/Component.h"

namespace UI::Onboarding {

/// Hears presses and releases anywhere in the window while its object is active, but not the tap that showed it.
class TapAnywhere : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual void Pressed() {}
    virtual void Released() = 0;

private:
    void Enabled() override;
    void EveryFrame() override;

    std::uint64_t _shownInFrame = 0;
};

} // namespace UI::Onboarding
