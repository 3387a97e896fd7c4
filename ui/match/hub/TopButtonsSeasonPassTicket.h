#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI {
class Screen;
}

namespace UI::Match {

/// The player's standing in the season pass, and the way to it.
class TopButtonsSeasonPassTicket : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::SubScreen* seasonPassDefaulsSubScreen MEMBER _seasonPassDefaulsSubScreen)

public:
    /// Asks for the season pass page.
    static inline Engine::Event<SubScreen*> OnSeasonPassScreenShow;

    void HandleSpOnClick(bool showOffer);
    void Render(Screen* shown);

private:
    void Created() override;

    void RenderProgress();
    void RenderPurchasedOrNot();
    void RenderCountDown();

    SubScreen* _seasonPassDefaulsSubScreen = nullptr;
};

} // namespace UI::Match
