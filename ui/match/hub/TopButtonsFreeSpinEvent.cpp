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

QString Amount(int count, TimeUnits unit) {
    return Format("{0} {1}", count, LocalizationManager::Instance().getRelTimeFutureSuffix(unit, count));
}

QString TimeLeft() {
    constexpr int kHoursPerDay = 24;
    const auto end = Times::Parse(FreeSpinSetting().eventendtime());
    if (!end)
        return {};
    const TimeSpan left = TimeSpan::Between(Engine::WallClock::Now(), *end);
    if (left.totalSeconds <= 0)
        return Term("misc.finished");
    if (*end > Engine::WallClock::Now().addDays(1))
        return Amount(left.days, TimeUnits::Day) + ' ' + Amount(left.hours, TimeUnits::Hour);
    return Amount(left.days * kHoursPerDay + left.hours, TimeUnits::Hour) + ' ' +
           Amount(left.minutes, TimeUnits::Minute);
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
