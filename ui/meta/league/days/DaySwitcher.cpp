/*
 * Makes the strip's buttons when created, and labels them on a language change, a team screen load
 * or a call from `DayStepSwitcher`. `_type` must be set before `Created`, since it decides between
 * the league's 18 days and a cup's rounds from the game settings. `_days` keeps each button with
 * its round's term, so that relabelling makes no new buttons.
 */
#include "ui/meta/league/days/DaySwitcher.h"

#include "engine/time/WallClock.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/MatchUtil.h"
#include "ui/meta/league/DayText.h"
#include "ui/meta/league/days/DayButton.h"

namespace UI::Meta {

using Network::StateManager;

void DaySwitcher::Created() {
    constexpr int kLeagueDays = 18;
    const auto& settings = StateManager::Instance().GetGameSettings();
    switch (_type) {
    case Proto::Match::LEAGUE:
        for (int day = 1; day <= kLeagueDays; ++day)
            AddDay(day);
        break;
    case Proto::Match::WORLD_CUP:
        AddRounds(settings.worldcup());
        break;
    case Proto::Match::LEAGUE_CUP:
        AddRounds(settings.leaguecup());
        break;
    default:
        break;
    }
    LocalizationManager::_onLanguageChange.Subscribe(this, &DaySwitcher::RenderLeagueDays);
    StateManager::OnTeamScreenLoaded.Subscribe(this, &DaySwitcher::RenderLeagueDays);
}

template <typename CupSettings>
void DaySwitcher::AddRounds(const CupSettings& cup) {
    // The order of these calls is the order in which the rounds' buttons are made.
    AddDay(cup.roundoneseasonday(), "FirstRound");
    AddDay(cup.quarterfinalsday(), "Quarterfinals");
    AddDay(cup.semifinalsday(), "Semifinals");
    AddDay(cup.finalsday(), "Finals");
}

void DaySwitcher::AddDay(int day, const QString& roundTerm) {
    const auto sameDay = [day](const MatchDay& other) { return other.button->day == day; };
    // A day below 1 gets no button, and a day shared by two rounds gets one. If the quarterfinals
    // and semifinals were both on day 9, the button would carry the quarterfinals' term.
    if (day < 1 || std::ranges::any_of(_days, sameDay))
        return;
    auto* button = Engine::Instantiate<DayButton>(_dayTemplate, Item());
    button->day = day;
    _days.push_back({button, roundTerm});
}

void DaySwitcher::RenderLeagueDays() {
    const int currentDay = std::max(1, StateManager::Instance().GetUserProfile()->currentseasonday());
    // The date is local, so "today" changes at the player's own midnight.
    const QDate today = Engine::WallClock::Now().toLocalTime().date();
    for (const auto& [button, roundTerm] : _days) {
        const QString title =
            roundTerm.isEmpty()
                ? Format("{0} {1}", Term("game.leagueScreen.leagueMatchesSubScreen.dayButton"), button->day)
                : Term(roundTerm);
        // Both days are passed counted from 0: on season day 5, the button for day 7 passes 6 and
        // 4.
        const QDate date = MatchUtil::GetDateFromSeasonDay(button->day - 1, currentDay - 1);
        button->Render(title + '\n' + DayText(today.daysTo(date), date.startOfDay()));
    }
}

} // namespace UI::Meta
