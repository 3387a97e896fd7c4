#pragma once

#include "ui/shell/navigation/ScreenBackStack.h"

namespace UI {

/// Makes its button lead to the top of the back stack. The button is active only while there is one.
class BackButtonToLastSubScreen : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Engine::Event<> OnBackClicked;
    static inline Engine::Event<const ScreenBackStack::Item&> OnTopBackItemChanged;
    static inline ScreenBackStack::Item LastBackItem;

private:
    void Created() override;
    void Apply(const ScreenBackStack::Item& top) { Engine::SetActive(Item(), top.IsValid()); }
};

} // namespace UI
