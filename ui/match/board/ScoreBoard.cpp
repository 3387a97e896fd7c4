/*
 * Draws the two teams, their online players and the totals at the head of the match page, and
 * leaves the match's progress to derived boards. Two paths feed it: OnMatchLoaded redraws names,
 * flags and colours, while AfterFrame polls the current match state and redraws the numbers.
 * AfterFrame remembers the state in _match and copies its floors into _floors, which Totals and
 * the derived RenderProgress read. A derived Created has to call the one here, since it finds the
 * labels that AfterFrame writes to.
 */
#include "ui/match/board/ScoreBoard.h"

#include "engine/widgets/Label.h"
#include "ui/match/floor/InningInfoTab.h"
#include "ui/match/floorlist/InningList.h"
#include "ui/match/floorlist/OwnTeam.h"
#include "ui/match/hub/ObjectOnClick.h"
#include "ui/shell/bars/BestPlayersTab.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/screens/Screen.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Match {
namespace {

using Engine::Label;
using Engine::ToQt;
using Network::StateManager;

constexpr QColor kOwnColor{62, 134, 154};
constexpr QColor kOpposingColor{185, 16, 16};

} // namespace

void ScoreBoard::Created() {
    _online = {Find<Label>("HomeSign/Online"), Find<Label>("EnemySign/Online")};
    _totals = FindNumbers("NumberTabsTotal");
    _iit = Engine::FindOfType<InningInfoTab>();
    _content = InningList::Beside(Item());

    Find<ObjectOnClick>("HomeSign")->onClick.Subscribe(this, [this] { OnSignClick(true); });
    Find<ObjectOnClick>("EnemySign")->onClick.Subscribe(this, [this] { OnSignClick(false); });
    StateManager::OnMatchLoaded.Subscribe(this, &ScoreBoard::OnMatchLoaded);
    SubScreen::OnSubScreenShownSuccessfully.Subscribe(this, &ScoreBoard::OnSubScreenShown);
    WantAfterFrame();
}

// After the frame's pushes and routines, so that what is drawn agrees with the rows.
void ScoreBoard::AfterFrame() {
    const Network::MatchStatePtr match = StateManager::Instance().CurrentMatchState;
    // A hidden board leaves _match as it was, so the first visible frame with a new state still
    // notices the difference and rebuilds the floors.
    if (!match || !Engine::IsShown(Item()))
        return;
    // Compares the pointers, not the contents: the floor times are parsed once for a state object
    // and reused in later frames. A state changed in place would leave _floors stale.
    if (std::exchange(_match, match) != match) {
        _floors.clear();
        for (const auto& floor : match->floors())
            _floors.push_back({floor.floor(), {floor.homescore(), floor.awayscore()}, FloorTimes::Of(floor)});
    }
    Write(_online, {match->hometeam().onlineplayers(), match->awayteam().onlineplayers()});
    // Written anew even when the state is the same, because a floor starts to count when its
    // announcement ends, without any new message.
    Write(_totals, Totals());
    RenderProgress(*match);
}

void ScoreBoard::RenderBestPlayers(bool isTrue) {
    auto* bestPlayers = Find<BestPlayersTab>("BestPlayersTab");
    Engine::SetActive(bestPlayers->Item(), isTrue);
    MakeRoomForBestPlayers(isTrue);
    bestPlayers->Render();
}

void ScoreBoard::SetActiveOnlineIndicators(bool active) {
    Engine::SetActive(_online.Home, active);
    Engine::SetActive(_online.Away, active);
}

// A floor without parsed times counts at once, as nothing can tell whether it is being announced.
// FinalScoreAllowed overrides the times altogether.
bool ScoreBoard::Counts(const Floor& floor) const {
    return _iit->FinalScoreAllowed || !floor.times || !floor.times->IsBeingAnnounced();
}

// Floors of 2:1 and 0:3 with a third of 1:0 still held back give 2:4, and 3:4 once Counts admits
// the third.
ScoreBoard::Score ScoreBoard::Totals() const {
    Score totals;
    for (const Floor& floor : _floors) {
        if (Counts(floor)) {
            totals.Home += floor.score.Home;
            totals.Away += floor.score.Away;
        }
    }
    return totals;
}

ScoreBoard::Labels ScoreBoard::FindNumbers(const QString& tabs) const {
    return {Find<Label>(tabs + "/TabHome/Number"), Find<Label>(tabs + "/TabEnemy/Number")};
}

void ScoreBoard::Write(const Labels& labels, const Score& score) {
    labels.Home->SetText(QString::number(score.Home));
    labels.Away->SetText(QString::number(score.Away));
}

void ScoreBoard::OnMatchLoaded() {
    auto& state = StateManager::Instance();
    const Network::MatchStatePtr match = state.GetCurrentSubscriptionMatchState();
    const bool atHome = IsOwnTeam(match->hometeam());
    RenderSign("HomeSign", "Home", match->hometeam(), atHome);
    RenderSign("EnemySign", "Enemy", match->awayteam(), !atHome);
    Engine::SetActive(Find("LateComment"), !state.CurrentMatchIsPlayable());
    // The exchange lets this happen for the first loaded match alone, and it also stops
    // OnSubScreenShown from bringing the loading screen back.
    if (std::exchange(firstTimeRender, false))
        Engine::FindInParents<Screen>(Item())->loadingScreen->Hide();
}

// The event reports any sub-screen, so the one shown is compared with the one that holds this
// board.
void ScoreBoard::OnSubScreenShown(SubScreen* subScreen) {
    if (firstTimeRender && subScreen == Engine::FindInParents<SubScreen>(Item()))
        Engine::FindInParents<Screen>(Item())->loadingScreen->Show();
}

void ScoreBoard::RenderSign(const QString& sign, const QString& sideLabel, const Proto::Match::MatchTeam& team,
                            bool own) {
    Find<Label>(sign + '/' + sideLabel)->SetColor(own ? kOwnColor : kOpposingColor);
    Find<FlagController>(sign + "/Flag")->Render(ToQt(team.region()), ToQt(team.logourl()));
    Find<Label>(sign + "/Sign")->SetPlainText(ToQt(team.teamname()));
}

void ScoreBoard::OnSignClick(bool home) {
    // AfterFrame fills _match, so a click before the first drawn state has no team to open.
    if (!_match)
        return;
    const auto& team = home ? _match->hometeam() : _match->awayteam();
    Engine::FindOfType<Popup::PopupManager>()->OtherTeamPopup(ToQt(team.teamid()), true, false);
}

} // namespace UI::Match
