/*
 * Fills the free spin button with its side text and a countdown. The text is written at creation
 * and again on a language change; the countdown runs while the matches page is the sub screen
 * shown last.
 */
#include "ui/match/hub/TopButtonsFreeSpinEvent.h"

#include "engine/time/WallClock.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/Times.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {
namespace {

const Proto::Settings::FreeLiveSpin& FreeSpinSetting() {
    return Network::StateManager::Instance().GetGameSettings().events().values().freelivespin();
}

// An end time that does not parse gives an empty countdown.
QString TimeLeft() {
    const auto end = Times::Parse(FreeSpinSetting().eventendtime());
    return end ? Times::Left(TimeSpan::Between(Engine::WallClock::Now(), *end), Times::Units::Words) : QString();
}

} // namespace

void TopButtonsFreeSpinEvent::Created() {
    RenderSideText();
    LocalizationManager::_onLanguageChange.Subscribe(this, &TopButtonsFreeSpinEvent::RenderSideText);
    SubScreen::OnSubScreenShow.Subscribe(this, &TopButtonsFreeSpinEvent::SubScreen_OnSubScreenShow);
}

void TopButtonsFreeSpinEvent::RenderSideText() {
    Find<Engine::Label>("SideBonusText")
        ->SetText(
            Term("game.homeScreen.matchesSubScreen.liveFreeTab.sideBonusText", FreeSpinSetting().freespinvalue()));
}

void TopButtonsFreeSpinEvent::SubScreen_OnSubScreenShow(SubScreen* subScreen) {
    // Another page clears the flag, which ends the loop after its current one-second wait. A
    // repeated show restarts the routine, so two loops do not write the label at once.
    _timerEnabled = subScreen->Name() == "MatchesSubScreen";
    if (_timerEnabled)
        RestartRoutine(_timer, UpdateTimer());
}

Engine::Routine TopButtonsFreeSpinEvent::UpdateTimer() {
    while (_timerEnabled) {
        Find<Engine::Label>("Countdown")->SetText(TimeLeft());
        co_await Engine::Seconds(1);
    }
}

} // namespace UI::Match
