/*
 * Shows a top-level screen and switches between its pages. `Show` raises the loading overlay,
 * makes the screen visible, then hands the overlay on to the page it shows. Requests from tabs and
 * other buttons come through shared events that reach each subscribed screen, so
 * `HandleSubScreenChange` first sorts out whether the request is for this one. Both paths meet in
 * `lastVisitedSubScreen`, which is the page to come back to and the test for a repeated request.
 */
#include "ui/shell/screens/Screen.h"

#include "ui/match/floorlist/MatchInningTab.h"
#include "ui/match/hub/MatchButton.h"
#include "ui/match/hub/TopButtonsSeasonPassTicket.h"
#include "ui/match/spin/BetControls.h"
#include "ui/meta/league/competitions/CompetitionTab.h"
#include "ui/meta/team/chat/Chat.h"
#include "ui/shell/devtools/DeveloperConsole.h"
#include "ui/shell/screens/TabButton.h"

#include <QScopeGuard>

namespace UI {

void Screen::Created() {
    SubScreens = Engine::FindAllInChildren<SubScreen>(Item());
    for (auto* request :
         {&TabButton::OnTabClicked, &Meta::CompetitionTab::onCompetitionTabClick, &Match::MatchButton::OnMatchClicked,
          &Match::MatchInningTab::OnFloorOpen, &Match::BetControls::OnShowGifts,
          &Match::TopButtonsSeasonPassTicket::OnSeasonPassScreenShow, &DeveloperConsole::OnPvPMatchFound})
        request->Subscribe(this, &Screen::HandleSubScreenChange);
}

void Screen::Show(SubScreen* subScreen) {
    // Null passes this check, since it asks for the default page.
    if (subScreen && !SubScreenContain(subScreen)) {
        return Engine::Log::Error("Attempting to show a sub-screen {0} on screen {1} but it does not belong to it!",
                                  subScreen->Name(), Name());
    }
    loadingScreen->Show();
    // Takes the overlay down on the early return for a screen without pages, and when a listener
    // of `OnScreenShow` throws.
    auto unblock = qScopeGuard([this] { loadingScreen->Hide(); });
    isShown = true;
    Find<Engine::CanvasGroup>()->Show();
    OnScreenShow.Raise(this);
    if (SubScreens.isEmpty())
        return;

    // From here the page takes the overlay down, and a listener of its success may put it up again.
    unblock.dismiss();
    HideAllSubScreens();
    if (subScreen) {
        lastVisitedSubScreen = subScreen;
        CheckNewMessagesReset(subScreen);
    }
    (subScreen ? subScreen : DefaultSubScreen())->Show(loadingScreen);
}

void Screen::Hide() {
    isShown = false;
    Find<Engine::CanvasGroup>()->Hide();
}

SubScreen* Screen::DefaultSubScreen() const {
    // Among equal priorities the first in tree order wins: 2, 0, 0 picks the second page.
    return SubScreens.isEmpty() ? nullptr : *std::ranges::min_element(SubScreens, {}, &SubScreen::priority);
}

void Screen::HideAllSubScreens() {
    for (SubScreen* page : std::as_const(SubScreens))
        page->Hide();
}

void Screen::HandleSubScreenChange(SubScreen* subScreen) {
    // A null page ends here too, as the list does not contain it.
    if (!isShown || !SubScreenContain(subScreen) || subScreen == lastVisitedSubScreen)
        return;
    CheckNewMessagesReset(subScreen);
    Engine::Log::Info("{0}", subScreen->Name());
    HideAllSubScreens();
    // Also when a handler throws: the page is visible by then, and the tab of the one before must lead back.
    const auto remember = qScopeGuard([this, subScreen] { lastVisitedSubScreen = subScreen; });
    subScreen->Show(loadingScreen);
}

void Screen::CheckNewMessagesReset(const SubScreen* subScreen) {
    if (subScreen->Name() == u"ChatSubScreen")
        Meta::Chat::TimeToReset = true;
}

} // namespace UI
