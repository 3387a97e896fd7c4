/*
 * Keeps one index into the strip's day buttons and turns clicks, drags and the opening of the page
 * into changes of it. Each change goes through `Choose`, which recolours the buttons; `SetStep`
 * then slides the strip, and `DoRender` asks for that day's matches. The buttons are collected on
 * the first frame, and until then choosing and rendering do nothing.
 */
#include "ui/meta/league/days/DayStepSwitcher.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/PointerArea.h"
#include "network/StateManager.h"
#include "ui/meta/league/days/DayButton.h"
#include "ui/meta/league/days/DaySwitcher.h"

#include <numbers>

namespace UI::Meta {

using Engine::PointerEvent;
using Network::StateManager;

void DayStepSwitcher::Created() {
    _days = Find<DaySwitcher>("Viewport/Content");
    RenderedFromSubScreen.Subscribe(this, &DayStepSwitcher::OnRenderedFromSubScreen);

    auto* area = Find<Engine::PointerArea>();
    area->OnBeginDrag.Subscribe(this, [this](PointerEvent pointer) { _startPosX = pointer.position.x(); });
    area->OnDrag.Subscribe(this, [this](PointerEvent pointer) { OnDrag(pointer.position.x()); });
    // While dragging, only the highlighted day changes; the matches are requested and the strip
    // slides on release.
    area->OnEndDrag.Subscribe(this, [this] {
        DoRender();
        SetStep(_step);
    });
}

void DayStepSwitcher::FirstFrame() {
    _dayButtons = Engine::FindAllInChildren<DayButton>(_days->Item());
    for (int index = 0; index < _dayButtons.size(); ++index)
        _dayButtons[index]->index = index;
}

void DayStepSwitcher::SetButton(int button) {
    Choose(button);
    SetStep(_step);
}

void DayStepSwitcher::DoRender() {
    if (_dayButtons.isEmpty())
        return;
    emit dayRequested();
    const int day = _dayButtons[_step]->day;
    auto& state = StateManager::Instance();
    switch (_days->Type()) {
    case Proto::Match::LEAGUE:
        return state.RenderLeagueMatches(day);
    case Proto::Match::WORLD_CUP:
        return state.RenderWorldCupMatches(day);
    case Proto::Match::LEAGUE_CUP:
        return state.RenderLeagueCupMatches(day);
    default:
        return;
    }
}

void DayStepSwitcher::SetStep(int step) {
    // `_lastStep` starts at -1, so the first choice slides the strip even when it is index 0.
    if (step != _lastStep)
        StartRoutine(Slide());
}

void DayStepSwitcher::OnRenderedFromSubScreen(Proto::Match::MatchType type) {
    // The event is static and reaches every strip, so each one answers for its own competition
    // alone.
    if (type != _days->Type())
        return;
    emit dayRequested();
    // Midnight may have passed since the labels were written.
    _days->RenderLeagueDays();
    // If no button has the wanted day, the earlier choice stands. No matches are requested here,
    // as `DoRender` is not called.
    if (const auto index = OpeningIndex())
        SetButton(*index);
}

std::optional<int> DayStepSwitcher::OpeningIndex() const {
    auto& state = StateManager::Instance();
    // League days run from 1 without gaps, so the index is the day less one, and a season day of 0
    // also opens index 0. Cup days come from the settings and have to be searched for.
    if (_days->Type() == Proto::Match::LEAGUE)
        return std::max(1, state.GetUserProfile()->currentseasonday()) - 1;
    const auto next = _days->Type() == Proto::Match::WORLD_CUP ? state.GetNextWCMatch() : state.GetNextLCMatch();
    const auto button = std::ranges::find(_dayButtons, next.seasonDay, &DayButton::day);
    return button == _dayButtons.end() ? std::nullopt : std::optional((*button)->index);
}

void DayStepSwitcher::OnDrag(double pointerX) {
    const double moved = pointerX - _startPosX;
    if (std::abs(moved) < _dragStep)
        return;
    // Moving left leads to later days. With a step of 40, going from 300 to 255 is -45: the next
    // day is chosen and counting restarts at 255. One event moves one day at most.
    Choose(_step + (moved < 0 ? 1 : -1));
    _startPosX = pointerX;
}

void DayStepSwitcher::Choose(int button) {
    if (_dayButtons.isEmpty())
        return;
    _dayButtons[_step]->SetChosen(false);
    // With 18 buttons, -1 becomes 0 and 18 becomes 17, so a drag past either end stays on the last
    // button reached.
    _step = std::clamp(button, 0, static_cast<int>(_dayButtons.size()) - 1);
    _dayButtons[_step]->SetChosen(true);
}

Engine::Routine DayStepSwitcher::Slide() {
    constexpr double kFirstDayX = 440;
    constexpr double kAngleStep = 0.08;
    constexpr double kPauseSeconds = 0.02;
    auto* content = _days->Find<Engine::RectTransform>();
    const auto restingX = [this] { return kFirstDayX - _stepWidth * _step; };

    double angle = 0;
    while (angle < std::numbers::pi) {
        angle += kAngleStep;
        // The cosine eases the strip from the old place to the new one. From index 0 to 2 at a
        // width of 200, `halfWay` is -200 and the resting place 40: x starts near 440, passes 240
        // halfway and ends near 40.
        const double halfWay = _stepWidth * (_lastStep - _step) / 2;
        content->SetAnchoredX(restingX() - halfWay * (1 + std::cos(angle)));
        co_await Engine::Seconds(kPauseSeconds);
    }
    // The last angle is about 3.2, a little past pi, so the exact place is set here.
    content->SetAnchoredX(restingX());
    _lastStep = _step;
}

} // namespace UI::Meta
