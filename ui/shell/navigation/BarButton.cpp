/*
 * Opens the bound screen at a click, keeps the button's selected state and moves the highlight
 * that the bar's buttons share. A click raises OnBarButtonClicked while the static flag `pressed`
 * is set, which lets OnScreenShow tell a bar click from other ways of arriving. After a click
 * PlayArrival moves the highlight; for other arrivals OnScreenShow does.
 */
#include "ui/shell/navigation/BarButton.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Button.h"
#include "ui/shell/effects/scenery/TimelineRepeat.h"
#include "ui/shell/navigation/ScreenSwitcher.h"
#include "ui/shell/widgets/MenuSound.h"

#include <QScopeGuard>

#include <array>
#include <optional>
#include <utility>

namespace UI {
namespace {

constexpr double kSecondSoundDelay = 0.35;

struct Arrival {
    // A pointer to member, because the table is built at compile time while the slots belong to a
    // ScreenSwitcher that exists only at run time.
    ScreenSlot* ScreenSwitcher::*screen;
    double highlightX;
    std::optional<App::MenuSfx> secondSound;
};

constexpr std::array kArrivals{
    Arrival{&ScreenSwitcher::shopScreen, -454.7, App::MenuSfx::Shop},
    Arrival{&ScreenSwitcher::leagueScreen, -266, App::MenuSfx::League},
    Arrival{&ScreenSwitcher::referralsScreen, -92, App::MenuSfx::SeasonPass},
    Arrival{&ScreenSwitcher::homeScreen, 91, App::MenuSfx::Play},
    Arrival{&ScreenSwitcher::ProfileScreen, 263, std::nullopt},
    Arrival{&ScreenSwitcher::teamScreen, 445, App::MenuSfx::Team},
};

// Gives null for a slot that the table lacks, such as the team selection or the developer screen.
const Arrival* ArrivalOf(const ScreenSwitcher& switcher, const ScreenSlot* screen) {
    const auto arrival =
        std::ranges::find_if(kArrivals, [&](const Arrival& candidate) { return switcher.*candidate.screen == screen; });
    return arrival == kArrivals.end() ? nullptr : &*arrival;
}

} // namespace

void BarButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &BarButton::OnClick);
    Screen::OnScreenShow.Subscribe(this, &BarButton::OnScreenShow);
}

void BarButton::OnClick() {
    PlayMenuSound();
    {
        pressed = true;
        // Clears the flag even when a listener throws. The block ends before PlayArrival, so the
        // flag covers only the switch itself.
        const auto release = qScopeGuard([] { pressed = false; });
        // A tap before the screen has been made makes it now.
        OnBarButtonClicked.Raise(boundScreen ? boundScreen->Get() : nullptr);
    }
    PlayArrival();
}

void BarButton::OnScreenShow(Screen* shown) {
    const auto* switcher = Engine::FindOfType<ScreenSwitcher>();
    // Both also open under another screen's button, as a match does from the league; the way back returns to them, and
    // a join lands on the hub.
    const bool onlyFromBar = switcher->homeScreen->Holds(shown) || switcher->leagueScreen->Holds(shown);
    // `pressed` starts as true, so a home screen shown before the first click still selects its
    // button.
    if (!Selectable || (onlyFromBar && !pressed && !switcher->MovesTheBarSelection()))
        return;
    const bool wasSelected = std::exchange(_selected, boundScreen && boundScreen->Holds(shown));
    emit selectedChanged();
    // A click moves the highlight itself, with its sound.
    if (_selected && !wasSelected && !pressed)
        if (const Arrival* arrival = ArrivalOf(*switcher, boundScreen))
            MoveHighlight(arrival->highlightX);
}

void BarButton::PlayArrival() {
    const auto* switcher = Engine::TryFindOfType<ScreenSwitcher>();
    const Arrival* arrival = switcher ? ArrivalOf(*switcher, boundScreen) : nullptr;
    // Without a switcher or a table entry, the signal receivers, the highlight and the second
    // sound are left untouched.
    if (!arrival)
        return;
    // A click that leads to the profile screen switches the scene's signal receivers on; one to
    // another screen of the table switches them off.
    if (boundScreen == switcher->ProfileScreen)
        TimelineRepeat::EnableSignalReceiver();
    else
        TimelineRepeat::DisableSignalReceiver();
    MoveHighlight(arrival->highlightX);
    // Follows the sound of the click after 0.35 seconds. The profile screen has none.
    if (const auto sound = arrival->secondSound)
        After(kSecondSoundDelay, [sound] { PlayMenuSound(*sound); });
}

void BarButton::MoveHighlight(double x) {
    if (!christmasHighlight)
        return Engine::Log::Warning("ChristmasHighlight is not assigned.");
    auto* rect = Engine::GetComponent<Engine::RectTransform>(christmasHighlight);
    if (!rect)
        return Engine::Log::Warning("ChristmasHighlight does not have a RectTransform.");
    rect->SetAnchoredX(x);
}

} // namespace UI
