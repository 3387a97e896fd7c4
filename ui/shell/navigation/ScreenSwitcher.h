#pragma once

#include "ui/shell/navigation/ScreenBackStack.h"
#include "ui/shell/screens/ScreenSlot.h"

namespace UI {

/// The game scene's navigation: shows one screen at a time, keeps the back stack, and holds a player without a team
/// on the team selection.
class ScreenSwitcher : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::LoadingScreenView* realLoadingScreen MEMBER realLoadingScreen)
    Q_PROPERTY(UI::ScreenSlot* homeScreen MEMBER homeScreen NOTIFY screensChanged)
    Q_PROPERTY(UI::ScreenSlot* shopScreen MEMBER shopScreen NOTIFY screensChanged)
    Q_PROPERTY(UI::ScreenSlot* leagueScreen MEMBER leagueScreen NOTIFY screensChanged)
    Q_PROPERTY(UI::ScreenSlot* referralsScreen MEMBER referralsScreen NOTIFY screensChanged)
    Q_PROPERTY(UI::ScreenSlot* profileScreen MEMBER ProfileScreen NOTIFY screensChanged)
    Q_PROPERTY(UI::ScreenSlot* teamScreen MEMBER teamScreen NOTIFY screensChanged)
    Q_PROPERTY(UI::ScreenSlot* selectTeamScreen MEMBER selectTeamScreen NOTIFY screensChanged)
    Q_PROPERTY(UI::ScreenSlot* developerScreen MEMBER developerScreen NOTIFY screensChanged)

public:
    /// Ends every switch, with the screen that was asked for, even when the team selection is shown in its place.
    static inline Engine::Event<Screen*> OnScreenShow;

    LoadingScreenView* realLoadingScreen = nullptr;
    // The home screen is built with the scene; the others may be made later, and are made once they are needed.
    ScreenSlot* homeScreen = nullptr;
    ScreenSlot* shopScreen = nullptr;
    ScreenSlot* leagueScreen = nullptr;
    ScreenSlot* referralsScreen = nullptr;
    ScreenSlot* ProfileScreen = nullptr;
    ScreenSlot* teamScreen = nullptr;
    ScreenSlot* selectTeamScreen = nullptr;
    ScreenSlot* developerScreen = nullptr;
    /// The screen asked for last.
    Screen* actualScreen = nullptr;

    /// Without a page, shows the screen's default one. A switch from the bar starts a new back stack.
    void SwitchToScreen(Screen* screen, SubScreen* subScreen = nullptr, bool fromBarButton = false);
    /// Goes one page back; with nowhere to go, closes the popups, or else asks whether to quit.
    void BackButtonClicked();
    /// True while a switch returns along the back stack, or lands a player who has just joined a team on the hub:
    /// the bar then shows the screen that opens, as it does after a tap on it.
    bool MovesTheBarSelection() const { return _goingBack || _landingInTeam; }
    /// True while the page on display is shown again in a new language: nothing but its texts change.
    bool IsShowingTextsAgain() const { return _showingTextsAgain; }

signals:
    void screensChanged();

private:
    void Created() override;
    void FirstFrame() override { SwitchToDefaultPage(homeScreen->Get()); }
    void EveryFrame() override;
    void Destroyed() override;

    void FollowTeamChanges();
    void FollowRequests();
    void FollowBackStack();

    void SwitchToDefaultPage(Screen* screen) { SwitchToScreen(screen, screen->DefaultSubScreen()); }
    void ShowActualScreenAgain();
    void TeamJoined();
    void GoBackTo(const ScreenBackStack::Item& item);
    void OnBarButtonClicked(Screen* screen);
    void BoundBackButtonClicked(SubScreen* subScreen);
    void MatchButtonClicked(SubScreen* subScreen);
    void DevScreen();
    void ShowLoadingScreen();
    void HideLoadingScreen() { SwitchToScreen(Home(), Home()->lastVisitedSubScreen); }
    Screen* Home() const { return homeScreen->MadeScreen(); }
    void HideAllScreens();
    void MaybeRecordItemToBackStack(const ScreenBackStack::Item& shown);
    void ClearBackStack();

    QList<ScreenSlot*> _allScreens;
    ScreenBackStack _backStack;
    ScreenBackStack::Item _currentBackItem;
    Screen* _shownScreen = nullptr;
    bool _goingBack = false;
    bool _landingInTeam = false;
    bool _showingTextsAgain = false;
};

} // namespace UI
