#pragma once

#include "ui/shell/loading/LoadingScreenView.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI {

/// A top-level screen of the game scene, which shows one of its pages at a time. Change screens through
/// `ScreenSwitcher`. In QML it is `GameScreen`, since Qt has a `Screen` of its own.
class Screen : public Engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameScreen)
    Q_PROPERTY(UI::LoadingScreenView* loadingScreen MEMBER loadingScreen)

public:
    /// Raised once the screen is visible, before its page is shown.
    static inline Engine::Event<Screen*> OnScreenShow;

    /// Every page below the screen's object, in tree order.
    QList<SubScreen*> SubScreens;
    /// Null until a page has been asked for by name.
    SubScreen* lastVisitedSubScreen = nullptr;
    LoadingScreenView* loadingScreen = nullptr;
    bool isShown = false;

    void Show() { Show(lastVisitedSubScreen); }
    /// Without a page, shows the default one.
    void Show(SubScreen* subScreen);
    void Hide();

    /// Null when the screen has no pages.
    SubScreen* DefaultSubScreen() const;
    bool SubScreenContain(const SubScreen* subScreen) const { return SubScreens.contains(subScreen); }

private:
    void Created() override;

    void HideAllSubScreens();
    void HandleSubScreenChange(SubScreen* subScreen);
    static void CheckNewMessagesReset(const SubScreen* subScreen);
};

} // namespace UI
