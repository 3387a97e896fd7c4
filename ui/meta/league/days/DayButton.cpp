/*
 * Colours one day's label by whether the day is chosen, current or neither, and passes a click on
 * to the `DayStepSwitcher` above it. The strip answers through `SetChosen`, so a button does not
 * mark itself.
 */
#include "ui/meta/league/days/DayButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/meta/league/days/DayStepSwitcher.h"

namespace UI::Meta {
namespace {

constexpr QColor kCurrentDayColor(0, 255, 255);
constexpr QColor kOtherDayColor(255, 255, 255);
constexpr QColor kChosenColor(255, 128, 0);

} // namespace

void DayButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &DayButton::OnClick);
}

void DayButton::Render(const QString& text) {
    auto* label = Find<Engine::Label>("Text");
    label->SetText(text);
    if (IsCurrentDay())
        label->SetColor(kCurrentDayColor);
}

void DayButton::SetChosen(bool chosen) {
    // A day that loses the choice returns to the colour its date calls for.
    const QColor resting = IsCurrentDay() ? kCurrentDayColor : kOtherDayColor;
    Find<Engine::Label>("Text")->SetColor(chosen ? kChosenColor : resting);
    _chosen = chosen;
    emit chosenChanged();
}

void DayButton::OnClick() {
    auto* strip = Engine::FindInParents<DayStepSwitcher>(Item());
    // The choice comes first, because `DoRender` asks for the matches of the strip's chosen step.
    strip->SetButton(index);
    strip->DoRender();
}

bool DayButton::IsCurrentDay() const {
    return day == Network::StateManager::Instance().GetUserProfile()->currentseasonday();
}

} // namespace UI::Meta
