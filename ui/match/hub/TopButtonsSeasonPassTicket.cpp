/*
 * Shows the player's season pass progress, purchase state and remaining days on the home screen,
 * and leads to the pass page. Each show of the home screen renders the three parts anew, so a
 * purchase or new points appear on the next visit. Both buttons end in the same event, which hands
 * the page set from QML to its listeners.
 */
#include "ui/match/hub/TopButtonsSeasonPassTicket.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/meta/seasonpass/HeaderRemote.h"
#include "ui/meta/seasonpass/RewardsHead.h"
#include "ui/shell/navigation/ScreenSwitcher.h"
#include "ui/shell/screens/Screen.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI::Match {

using Engine::SetActive;
using Meta::HeaderRemote;

void TopButtonsSeasonPassTicket::Created() {
    // The purchase flag is read at the click, so a pass bought after creation no longer brings up
    // the offer.
    Find<Engine::Button>("Button")->OnClick.Subscribe(this,
                                                      [this] { HandleSpOnClick(!HeaderRemote::SeasonPassPurchased); });
    Find<Engine::Button>()->OnClick.Subscribe(this, [this] { HandleSpOnClick(false); });
    ScreenSwitcher::OnScreenShow.Subscribe(this, &TopButtonsSeasonPassTicket::Render);
}

void TopButtonsSeasonPassTicket::HandleSpOnClick(bool showOffer) {
    PlayMenuSound();
    // The popup hook may be empty; the page is asked for either way.
    if (showOffer && HeaderRemote::ShowPurchasePopup)
        HeaderRemote::ShowPurchasePopup();
    OnSeasonPassScreenShow.Raise(_seasonPassDefaulsSubScreen);
}

void TopButtonsSeasonPassTicket::Render(Screen* shown) {
    if (shown->Name() != "HomeScreen")
        return;
    RenderProgress();
    RenderPurchasedOrNot();
    RenderCountDown();
}

void TopButtonsSeasonPassTicket::RenderProgress() {
    Network::StateManager::Instance().GetUserProfileAsync(
        Engine::Bind(this, [this](const Network::ProfilePtr& profile) {
            const auto [level, points, fromPoints, maxPoints] = Meta::RewardsHead::GetSpRewardsProgressParms(*profile);
            // A maximum of 0 marks a finished pass: the bar gives way to the completed sign and
            // the rest is skipped.
            const bool completed = maxPoints == 0;
            SetActive(Find("Progressbar"), !completed);
            SetActive(Find("Completed"), completed);
            if (completed)
                return;
            // Share of the current level: 150 points in a level from 100 to 300 fill (150 - 100) /
            // (300 - 100) = 0.25. An empty range gives 0 rather than a division by zero.
            const double range = double(maxPoints) - fromPoints;
            Find<Engine::Picture>("Progressbar/ProgressMask")
                ->SetFillAmount(range == 0 ? 0 : (double(points) - fromPoints) / range);
            Find<Engine::Label>("Progressbar/Level/Text")->SetText(QString::number(level + 1));
        }));
}

void TopButtonsSeasonPassTicket::RenderPurchasedOrNot() {
    const bool bought = HeaderRemote::SeasonPassPurchased;
    SetActive(Find("Button/Image"), bought);
    SetActive(Find("Button/Text"), !bought);
    SetActive(Find("Ticket/Glint"), !bought);
}

void TopButtonsSeasonPassTicket::RenderCountDown() {
    const int days = HeaderRemote::SpanToEndOfSeason().days;
    auto* countdown = Find<Engine::Label>("Countdown");
    countdown->SetText(
        Format("{0} {1}", days, LocalizationManager::Instance().getRelTimeFutureSuffix(TimeUnits::Day, days)));
    SetActive(countdown, days > 0);
}

} // namespace UI::Match
