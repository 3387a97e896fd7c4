/*
 * Turns requests from the bar, match tiles, profile buttons, back buttons and team changes into
 * calls of SwitchToScreen, which hides the made screens and shows one. The page shown reports back
 * through the static show events, and the page it replaces is then recorded on the back stack. The
 * flags for going back, landing in a team and showing texts again are raised only for the length
 * of one switch. The loading screen is not one of the slots, and the next switch hides it.
 */
#include "ui/shell/navigation/ScreenSwitcher.h"

#include "engine/Input.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/match/hub/MatchButton.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/meta/referrals/ReferralsTab.h"
#include "ui/meta/team/search/JoinableTeam.h"
#include "ui/shell/devtools/DevScreenTrigger.h"
#include "ui/shell/devtools/DeveloperConsole.h"
#include "ui/shell/navigation/BackButtonToLastSubScreen.h"
#include "ui/shell/navigation/BackKey.h"
#include "ui/shell/navigation/BarButton.h"
#include "ui/shell/navigation/BoundBackButton.h"
#include "ui/shell/popups/PopupManager.h"

#include <QScopedValueRollback>

namespace UI {

using Network::StateManager;

void ScreenSwitcher::Created() {
    // Hiding and the search for a page's owner go through this list alone, so a new slot has to be
    // added here, or it would stay visible under the next screen.
    _allScreens = {homeScreen,    shopScreen, leagueScreen,     referralsScreen,
                   ProfileScreen, teamScreen, selectTeamScreen, developerScreen};
    FollowTeamChanges();
    FollowRequests();
    FollowBackStack();
    WantEveryFrame();
}

void ScreenSwitcher::FollowTeamChanges() {
    Meta::JoinableTeam::TeamJoinStarted.Subscribe(this, &ScreenSwitcher::ShowLoadingScreen);
    StateManager::OnTeamJoined.Subscribe(this, &ScreenSwitcher::TeamJoined);
    StateManager::TeamJoinError.Subscribe(this, &ScreenSwitcher::HideLoadingScreen);
    StateManager::OnTeamLeave.Subscribe(this, &ScreenSwitcher::ShowLoadingScreen);
    // Leaving a team has hidden the current screen behind the loading screen, so a failure has to
    // show it again.
    StateManager::OnTeamLeaveFailed.Subscribe(this, &ScreenSwitcher::ShowActualScreenAgain);
}

void ScreenSwitcher::FollowRequests() {
    BarButton::OnBarButtonClicked.Subscribe(this, &ScreenSwitcher::OnBarButtonClicked);
    // The console's debug match asks for its floor as a tile asks for its match, from wherever the console was opened.
    for (auto* request : {&Match::MatchButton::OnMatchClicked, &DeveloperConsole::OnPvPMatchFound})
        request->Subscribe(this, &ScreenSwitcher::MatchButtonClicked);
    LocalizationManager::_onLanguageChange.Subscribe(this, [this] {
        // The flag returns to its former value when the handler ends, even by an exception.
        const QScopedValueRollback again(_showingTextsAgain, true);
        ShowActualScreenAgain();
    });
    for (auto* request : {&DevScreenTrigger::OnDevScreenTrigger, &DeveloperConsole::OnDevScreenTrigger})
        request->Subscribe(this, &ScreenSwitcher::DevScreen);
    for (auto* request : {&Meta::PlayerProfileButton::Clicked, &Meta::ReferralsTab::Clicked})
        request->Subscribe(this, [this] { SwitchToDefaultPage(ProfileScreen->Get()); });
}

void ScreenSwitcher::FollowBackStack() {
    // A page's event does not say which screen it belongs to, so it is paired with the screen
    // announced last. A screen must therefore announce itself before its page does.
    Screen::OnScreenShow.Subscribe(this, [this](Screen* screen) { _shownScreen = screen; });
    SubScreen::OnSubScreenShow.Subscribe(this, [this](SubScreen* page) {
        MaybeRecordItemToBackStack({_shownScreen, page});
    });
    BoundBackButton::OnBackClicked.Subscribe(this, &ScreenSwitcher::BoundBackButtonClicked);
    BackButtonToLastSubScreen::OnBackClicked.Subscribe(this, &ScreenSwitcher::BackButtonClicked);
    _backStack.OnChanged.Subscribe(this, [this] {
        // Both are needed: the stored item serves back buttons made later, which read it when
        // created, and the event reaches those that exist already. The item is stored first, so a
        // listener of the event finds it up to date.
        BackButtonToLastSubScreen::LastBackItem = _backStack.Peek();
        BackButtonToLastSubScreen::OnTopBackItemChanged.Raise(_backStack.Peek());
    });
}

void ScreenSwitcher::EveryFrame() {
    if (Engine::Input::KeyUp(Qt::Key_D))
        DevScreen();
    if (Engine::Input::KeyUp(Qt::Key_L))
        ShowLoadingScreen();
    if (BackKeyPressed())
        BackButtonClicked();
}

void ScreenSwitcher::Destroyed() {
    // The item is static and outlives this object, so it is emptied to keep a later back button
    // from starting with an old page.
    BackButtonToLastSubScreen::LastBackItem = {};
}

void ScreenSwitcher::SwitchToScreen(Screen* screen, SubScreen* subScreen, bool fromBarButton) {
    // A click on the bar starts a new history.
    if (fromBarButton)
        ClearBackStack();
    HideAllScreens();
    // Set first: the screen is on display even when a listener of its show throws.
    actualScreen = screen;
    // Without a team, only the shop and the developer screen open; any other request shows the
    // team selection. `actualScreen` and OnScreenShow still name the screen that was asked for, so
    // showing it again once there is a team leads to it.
    if (StateManager::Instance().SignedInPlayerHasTeam() || shopScreen->Holds(screen) ||
        developerScreen->Holds(screen)) {
        // The history has just been cleared, so the hub's default page is put beneath the page
        // being reopened, and back leads there first.
        if (fromBarButton && screen == Home() && subScreen != Home()->DefaultSubScreen())
            _backStack.Push({Home(), Home()->DefaultSubScreen()});
        screen->Show(subScreen);
    } else {
        selectTeamScreen->Get()->Show();
    }
    OnScreenShow.Raise(screen);
}

void ScreenSwitcher::ShowActualScreenAgain() {
    if (actualScreen)
        SwitchToScreen(actualScreen, actualScreen->lastVisitedSubScreen);
}

void ScreenSwitcher::TeamJoined() {
    // The team selection now lies behind the player for good: back on the hub asks whether to quit.
    ClearBackStack();
    const QScopedValueRollback landing(_landingInTeam, true);
    SwitchToDefaultPage(Home());
}

void ScreenSwitcher::OnBarButtonClicked(Screen* screen) {
    if (!screen)
        return;
    // Coming from another screen, the home button reopens the page last visited there. Pressed on
    // the home screen itself, it leads to the default page.
    const bool returnsHome = screen == Home() && actualScreen != Home();
    SubScreen* page = returnsHome ? Home()->lastVisitedSubScreen : nullptr;
    if (ProfileScreen->Holds(screen))
        StateManager::Instance().CurrentViewedPlayer.clear();
    Engine::Log::Info("{0} + \t {1}", actualScreen ? actualScreen->Name() : QString(), screen->Name());
    SwitchToScreen(screen, page ? page : screen->DefaultSubScreen(), true);
}

void ScreenSwitcher::BackButtonClicked() {
    // The history comes first. Only when it holds no valid page are open popups closed, and only
    // when there are none does the player get the quitting popup.
    if (const auto item = _backStack.PopUntilFirstValidItemOrEmpty(); item.IsValid())
        return GoBackTo(item);
    auto& popups = Popup::PopupManager::Instance();
    if (popups.HasOpenPopups())
        popups.CloseAllPopups();
    else
        popups.ShowQuittingPopup();
}

void ScreenSwitcher::BoundBackButtonClicked(SubScreen* subScreen) {
    if (!subScreen)
        return Engine::Log::Error("Can't go back to a null subScreen");
    const auto owner = std::ranges::find_if(_allScreens, [subScreen](const ScreenSlot* slot) {
        // Looks only at screens already made, since asking with Get() would make the others.
        return slot->MadeScreen() && slot->MadeScreen()->SubScreenContain(subScreen);
    });
    if (owner == _allScreens.end()) {
        return Engine::Log::Error("No matching screen found when attempting to go back to {0} sub-screen",
                                  subScreen->Name());
    }
    const ScreenBackStack::Item destination{(*owner)->MadeScreen(), subScreen};
    // The top is put back unless it is the destination. With A and B on the stack, going back to B
    // leaves A, while going back to C leaves A and B. Invalid items above the first valid one are
    // dropped on the way.
    if (const auto top = _backStack.PopUntilFirstValidItemOrEmpty(); top.IsValid() && top != destination)
        _backStack.Push(top);
    GoBackTo(destination);
}

void ScreenSwitcher::GoBackTo(const ScreenBackStack::Item& item) {
    // Keeps the page being left off the stack; otherwise, pressing back repeatedly would swing
    // between two pages.
    const QScopedValueRollback goingBack(_goingBack, true);
    SwitchToScreen(item.screen, item.subScreen);
}

void ScreenSwitcher::MatchButtonClicked(SubScreen* subScreen) {
    // While it is shown, the home screen answers the request itself.
    if (!Home()->isShown)
        SwitchToScreen(Home(), subScreen);
}

void ScreenSwitcher::DevScreen() {
    if (StateManager::Instance().isDeveloperBuild)
        SwitchToDefaultPage(developerScreen->Get());
}

void ScreenSwitcher::ShowLoadingScreen() {
    Engine::Log::Info("Showing loading screen");
    HideAllScreens();
    realLoadingScreen->Show();
}

void ScreenSwitcher::HideAllScreens() {
    for (const ScreenSlot* slot : std::as_const(_allScreens)) {
        // A screen not yet made has nothing to hide and is not made for it.
        if (Screen* screen = slot->MadeScreen())
            screen->Hide();
    }
    realLoadingScreen->Hide();
}

void ScreenSwitcher::MaybeRecordItemToBackStack(const ScreenBackStack::Item& shown) {
    // Showing the same page again, as after a change of language, records nothing.
    if (shown == _currentBackItem)
        return;
    // Pushes the page being left, not the one shown: after A, B and C, the stack holds A and B,
    // and C is the current item.
    if (!_goingBack && _currentBackItem.IsValid())
        _backStack.Push(_currentBackItem);
    _currentBackItem = shown.IsValid() ? shown : ScreenBackStack::Item();
}

void ScreenSwitcher::ClearBackStack() {
    // Forgetting the current page as well keeps the next page shown from pushing it onto the
    // emptied stack.
    _currentBackItem = {};
    _backStack.Clear();
}

} // namespace UI
