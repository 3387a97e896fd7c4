#pragma once

#include "ui/shell/screens/SubScreen.h"

namespace UI {

/// Makes its button lead back to a fixed page.
class BoundBackButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::SubScreen* boundSubScreen MEMBER boundSubScreen)
    Q_PROPERTY(bool playClickSound MEMBER playClickSound)

public:
    static inline Engine::Event<SubScreen*> OnBackClicked;

    SubScreen* boundSubScreen = nullptr;
    bool playClickSound = true;

private:
    void Created() override;
    void OnClick();
};

} // namespace UI
