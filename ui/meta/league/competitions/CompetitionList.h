/*
 * Ties the tabs that QML hands over to the showing of screens, so that a single subscription
 * serves all four.
 */
#pragma once

#include "ui/meta/league/competitions/CompetitionTab.h"

namespace UI {
class Screen;
}

namespace UI::Meta {

/// Fills the four competitions' tabs whenever the league screen is shown.
class CompetitionList : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::Meta::CompetitionTab* leagueTab MEMBER _leagueTab)
    Q_PROPERTY(UI::Meta::CompetitionTab* worldTab MEMBER _worldTab)
    Q_PROPERTY(UI::Meta::CompetitionTab* leagueCupTab MEMBER _leagueCupTab)
    Q_PROPERTY(UI::Meta::CompetitionTab* superCupTab MEMBER _superCupTab)

private:
    void Created() override;

    void OnScreenShow(Screen* shown);

    // QML has to set all four before the league screen is shown with a team loaded, since
    // `OnScreenShow` uses them without asking.
    CompetitionTab* _leagueTab = nullptr;
    CompetitionTab* _worldTab = nullptr;
    CompetitionTab* _leagueCupTab = nullptr;
    CompetitionTab* _superCupTab = nullptr;
};

} // namespace UI::Meta
