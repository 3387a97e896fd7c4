#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {

class BetControls : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Asks for the gift page.
    static inline Engine::Event<SubScreen*> OnShowGifts;
    static inline Engine::Event<bool /*on*/, bool /*sendRequest*/> AutoAttackChange;
    static inline Engine::Event<int> BetSizeChange;
    static inline Engine::Event<> OnAttack;

    bool IsAutoAttackOn() const { return _autoAttackOn; }

    void AutoAttackOff() {
        if (std::exchange(_autoAttackOn, false))
            AutoAttackChange.Raise(false, false);
    }

    /// Auto-spin on, and a spin at once.
    void RemoteAutoAttackOn() {
        _autoAttackOn = true;
        AutoAttackChange.Raise(true, false);
        OnAttack.Raise();
    }

private:
    bool _autoAttackOn = false;
};

} // namespace UI::Match
