/*
 * Shows the live bonus as a countdown until its time, then as a button to collect it, or hides it.
 * Render sets the state, and for a scheduled bonus starts a countdown that calls Render again once
 * the time has passed. While shown, the tab widens the list's top inset, and gives the room back
 * when hidden.
 */
#include "ui/match/floorlist/LiveBonusTab.h"

#include "config/GameConfigSettings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Times.h"
#include "ui/match/floorlist/FloorTimes.h"
#include "ui/match/floorlist/InningList.h"

namespace UI::Match {
namespace {

using Network::StateManager;

int BaseBonus() {
    return StateManager::Instance().GetGameSettings().match().liveonetimeenergybonus();
}

// The term holds the forms for 1, 2, 3 days and so on, split by commas. 3 days take the third, 12
// days the seventh, and where there are fewer forms the last one serves.
QString DayWord(int days) {
    constexpr int kForms = 7;
    const QStringList words = Term("game.homeScreen.matchSubScreen.scoreBoard.liveBonus.reamingDays").split(',');
    return words.value(std::min(days, kForms) - 1, words.last());
}

} // namespace

void LiveBonusTab::Created() {
    _button = Find<Engine::Button>("Button");
    _text = Find<Engine::Label>("InfoText");
    _list = InningList::Beside(Item());
    _verticalLGtop = _list->TopInset();
    _bonus = BaseBonus();
    _button->OnClick.Subscribe(this, &LiveBonusTab::OnClick);
}

void LiveBonusTab::Enabled() {
    _list->SetTopInset(_verticalLGtop + StateManager::Instance().GameConfigSettings().LiveBonusDistanceFromScoreBoard);
}

void LiveBonusTab::Disabled() {
    if (_list)
        _list->SetTopInset(_verticalLGtop);
}

void LiveBonusTab::Render(TabState state, const QDateTime& time, int bonus) {
    // A scheduled bonus skips this test, so a match that the player cannot play hides it only when
    // the countdown ends and asks for the available state.
    if (state == TabState::Avable && !StateManager::Instance().CurrentMatchIsPlayable())
        state = TabState::Disabled;
    if (bonus != 0)
        _bonus = bonus;
    Find<Engine::Label>("Button/Text")->SetText(Format("+{0}", _bonus));
    Find<Engine::Label>("StadiumBonus/BonusValue")
        ->SetText(Format(R"(+{0}<sprite="EnergyGiftN" name="EnergyGiftN">)", qint64{_bonus} - BaseBonus()));

    tabState = state;
    _button->SetInteractable(state == TabState::Avable);
    Engine::SetActive(Item(), state != TabState::Disabled);
    if (state == TabState::Scheduled) {
        _time = time;
        RestartRoutine(_countdown, CountDown());
    } else if (state == TabState::Avable) {
        _text->SetText("<size=38>" + Term("game.homeScreen.matchSubScreen.scoreBoard.liveBonus.collect"));
    }
}

void LiveBonusTab::OnClick() {
    Engine::SetActive(Item(), false);
    StateManager::Instance().ClaimLiveBonusAsync();
}

// Ends without rendering if another state was set during the wait. The closing Render passes no
// bonus, so the amount shown last stays.
Engine::Routine LiveBonusTab::CountDown() {
    while (tabState == TabState::Scheduled && SecondsUntil(_time) > 0) {
        _text->SetText(CountdownText());
        co_await Engine::Seconds(1);
    }
    if (tabState == TabState::Scheduled)
        Render(TabState::Avable);
}

QString LiveBonusTab::CountdownText() const {
    // 93784 seconds give 1 with its day word, then 02:03:04; under a day the first part is empty.
    const TimeSpan left = TimeSpan::FromSeconds(SecondsUntil(_time));
    const QString days = left.days > 0 ? Format("{0}{1}, ", left.days, DayWord(left.days)) : QString();
    return Format("{0} {1} {2}\n<size=52>{3}{4:D2}:{5:D2}:{6:D2}",
                  Term("game.homeScreen.matchSubScreen.scoreBoard.liveBonus.line0"), DayName(_time),
                  Times::ShortTime(_time), days, left.hours, left.minutes, left.seconds);
}

} // namespace UI::Match
