#include "ui/match/floorlist/InningTimer.h"

#include "engine/widgets/Label.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Times.h"
#include "ui/match/floorlist/OwnTeam.h"

namespace UI::Match {

void InningTimer::Created() {
    _time = Find<Engine::Label>("Time");
    WantEveryFrame();
}

// A row is made anew whenever its floor changes, so waiting for the first frame would make the text flicker.
void InningTimer::Enabled() {
    _mayPlay = match && OwnTeamIn(*match) && Network::StateManager::Instance().CurrentMatchIsPlayable();
    Render();
}

void InningTimer::FirstFrame() {
    Engine::Log::Info("{0}", Network::StateManager::Instance().GetPlayerTeamName());
}

void InningTimer::EveryFrame() {
    if (Engine::IsShown(Item()))
        Render();
}

void InningTimer::Render() {
    const double remaining = SecondsUntil(times.end);
    if (remaining < 0)
        _time->SetText("...");
    else if (times.IsRunning())
        _time->SetText(Times::MinutesSeconds(remaining));
    else
        _time->SetText(Term(_mayPlay ? "misc.play" : "game.homeScreen.matchSubScreen.inningPrefab.button.spectate"));
}

} // namespace UI::Match
