/*
 * Keeps the season pass page's timer, buy button and new-season dot in step with the profile and
 * the season's end. Creation reads the profile once and starts a routine that refreshes the time
 * left in the background; Render works from those values whenever the page is shown or the
 * language changes. The time left and the ownership flag are static, so other widgets can read
 * them without holding the header.
 */
#include "ui/meta/seasonpass/HeaderRemote.h"

#include "engine/async/Waits.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/match/hub/TopButtonsSeasonPassTicket.h"
#include "ui/meta/seasonpass/BuyPopupRemote.h"
#include "ui/meta/seasonpass/RewardsHead.h"

namespace UI::Meta {
namespace {

constexpr int kNoSeason = -1;
constexpr double kTeamPollSeconds = 1;
constexpr double kSeasonEndRefreshSeconds = 3600;
constexpr double kBuyButtonPadding = 50;
constexpr double kBuyButtonMinWidth = 200;
constexpr double kBuyButtonMaxWidth = 280;

} // namespace

void HeaderRemote::Created() {
    auto* popup = Engine::Find<BuyPopupRemote>(Engine::NamedParent(Engine::NamedParent(Item())), "BuyPopup");
    Engine::SetActive(popup->Item(), false);
    // Assigned before the next line, which hands its current value to the buy button.
    ShowPurchasePopup = Engine::Bind(this, [popup] { Engine::SetActive(popup->Item(), true); });
    Find<Engine::Button>("Ticket/Buy")->OnClick.Subscribe(this, ShowPurchasePopup);
    Match::TopButtonsSeasonPassTicket::OnSeasonPassScreenShow.Subscribe(this, [this] { Render(); });
    LocalizationManager::OnRenderTexts.Subscribe(this, [this] {
        if (_rendered)
            Render();
    });

    const Network::ProfilePtr profile = Network::StateManager::Instance().GetUserProfile();
    SeasonPassPurchased = RewardsHead::OwnsPass(*profile);
    _currentSeason = profile->currentseason();
    // With nothing stored, the season reads as -1, which differs from a real season number and so
    // lights the dot.
    _lastSpSeason = Platform::Prefs().GetInt(lastSpSeasonPrefsKey, kNoSeason);
    Engine::SetActive(_notifIcon, _lastSpSeason != _currentSeason);

    StartRoutine(FollowSeasonEnd());
}

// The season's end is requested only once a player team exists, which is polled every second.
// After success or failure alike the next request comes an hour later, and an exception leaves the
// previous span in place.
Engine::Routine HeaderRemote::FollowSeasonEnd() {
    auto& state = Network::StateManager::Instance();
    while (true) {
        while (!state.GetPlayerTeam())
            co_await Engine::Seconds(kTeamPollSeconds);
        try {
            const auto request = state.GetSeasonEnd();
            const QDateTime end = co_await request;
            s_spanToEndOfSeason = TimeSpan::Between(Engine::WallClock::Now(), end);
        } catch (const std::exception& failure) {
            Engine::Log::Error("FetchDayMatchesAsync error: {0}", failure.what());
        }
        co_await Engine::Seconds(kSeasonEndRefreshSeconds);
    }
}

void HeaderRemote::Render() {
    _rendered = true;
    Find<Engine::Label>("Ticket/Timer/Counter")->SetText(Times::Left(SpanToEndOfSeason()));
    Engine::SetActive(Find("Ticket/Buy"), !SeasonPassPurchased);
    if (_lastSpSeason != _currentSeason) {
        Engine::SetActive(_notifIcon, false);
        Platform::Prefs().SetInt(lastSpSeasonPrefsKey, _currentSeason);
    }
    FitBuyButton();
}

void HeaderRemote::FitBuyButton() {
    Find<LocalizedText>("Ticket/Buy/Text")->Render();
    // The text was rendered just before, so this measures the current language. A text 100 wide
    // gives 150 and is raised to 200, 180 gives 230, and 260 gives 310 and is cut to 280.
    const double width = Find<Engine::Label>("Ticket/Buy/Text")->PreferredWidth() + kBuyButtonPadding;
    Find("Ticket/Buy")->setWidth(std::clamp(width, kBuyButtonMinWidth, kBuyButtonMaxWidth));
}

} // namespace UI::Meta
