/*
 * Writes the league's title and the info button's text on the first frame and again at each
 * language change.
 */
#include "ui/meta/league/LeagueInfo.h"

#include "engine/widgets/Label.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/popups/help/InfoButton.h"

namespace UI::Meta {

void LeagueInfo::Created() {
    LocalizationManager::_onLanguageChange.Subscribe(this, &LeagueInfo::RenderWithInfo);
}

void LeagueInfo::Render() {
    Find<Engine::Label>("League")->SetText(Term("misc.league"));
}

void LeagueInfo::RenderWithInfo() {
    // The search starts at the parent item, as the button is not below this object.
    Engine::Find<Info::InfoButton>(Item()->parentItem(), "InfoButton")->InfoText = Term("game.leagueScreen.infoButton");
    Render();
}

} // namespace UI::Meta
