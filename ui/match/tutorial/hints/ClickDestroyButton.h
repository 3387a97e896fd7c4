#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

namespace UI::Onboarding {

/// Does away with the panel that its button stands in.
class ClickDestroyButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Hides the panel, for one that is shown again, instead of destroying it.
    Q_PROPERTY(bool disables MEMBER _disables)

public:
    void Click() { Engine::Destroy(Engine::NamedParent(Item())); }
    void Disable() { Engine::SetActive(Engine::NamedParent(Item()), false); }

private:
    void Created() override {
        Find<Engine::Button>()->OnClick.Subscribe(this, _disables ? &ClickDestroyButton::Disable
                                                                  : &ClickDestroyButton::Click);
    }

    bool _disables = false;
};

} // namespace UI::Onboarding
