/*
 * Draws one floor of a match as a row, either active with both sides' owners and a progress bar,
 * or finished with score, scorer and final power. InitFloor ties the row to its floor once, and
 * Render then draws it from that state and the clock. The row calls Render again itself when the
 * awaited first floor has started and when the result strip ends. Its size follows from whether it
 * is open, active or announcing.
 */
#include "ui/match/floorlist/MatchInningTab.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "proto/MessageEquality.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/MatchUtil.h"
#include "ui/localization/format/SiNumberFormatter.h"
#include "ui/match/floor/InningInfoTab.h"
#include "ui/match/floorlist/InningButton.h"
#include "ui/match/floorlist/InningList.h"
#include "ui/match/floorlist/InningTimer.h"
#include "ui/match/floorlist/OwnTeam.h"
#include "ui/shell/ticker/AnimatingText.h"

namespace UI::Match {
namespace {

using AnimatedText::AnimatingText;
using Engine::Label;
using Engine::Picture;
using Engine::SetActive;
using SiNumberFormatter::ToSiFormat;

constexpr QSizeF kOpenSize{1090, 400};
constexpr QSizeF kStripRoom{0, 50};
constexpr QColor kActivePlateColor{58, 212, 0};
constexpr QColor kFinishedEvenColor{50, 50, 50};
constexpr QColor kFinishedOddColor{25, 25, 25};

/// The floor as the player counts it.
qint64 Ordinal(const Proto::Match::SubscriptionFloorState& floor) {
    // Floors count from 0, so floor 8 is shown as 9.
    return qint64{floor.floor()} + 1;
}

} // namespace

void MatchInningTab::Created() {
    imgPowerIcon = FindPair<Picture>("Score/PowerIcon", "Score/PowerIconEnemy");
    imgPlayerIcon = FindPair<Picture>("PlayerIcon", "EnemyPlayerIcon");
    txtPower = FindPair<Label>("Power/PowerValue", "PowerEnemy/PowerEnemyValue");
    txtName = FindPair<Label>("PlayerIcon/Name", "EnemyPlayerIcon/Name");
    txtFinalPower = FindPair<Label>("Score/Power", "Score/PowerEnemy");
    txtFinalOwnerPower = FindPair<Label>("Score/PowerMax", "Score/PowerEnemyMax");
    _Power = FindPair<QQuickItem>("Power", "PowerEnemy");
    _PowerBcg = FindPair<Picture>("Score/PowerBcg", "Score/PowerEnemyBcg");
    _PowerBcg2 = FindPair<Picture>("Score/PowerBcgBig", "Score/PowerEnemyBcgBig");
    _PlayerScored = FindPair<Picture>("PlayerScoredHome", "PlayerScoredAway");
    _ProgressBar = Find<Picture>("ProgressBarPlate/ProgressEnemy");
    _TextStrip = Find("LiveTextStrip");
    // Read before the light is moved, since RenderProgressBar reckons each position from this
    // resting place.
    ProgressBarLightX = Find<Engine::RectTransform>("ProgressBarPlate/Light")->AnchoredX();
    _iit = Engine::FindOfType<InningInfoTab>();
    SetActive(_PowerBcg.Home, false);
    SetActive(_PowerBcg.Away, false);

    // The event is shared, so a row also hears clicks on other floors, even while it has no floor
    // yet; OnClick sorts them out.
    InningButton::OnInningClicked.Subscribe(this, &MatchInningTab::OnClick);
    Find<AnimatingText>("LiveTextStrip/SubObject")->onActiveChanged.Subscribe(this, &MatchInningTab::RenderTabSize);
}

// Takes effect once: the guard also keeps the sprites from being swapped back. The floor's times
// must parse, or value() has nothing to give. Times and floor are stored first because
// AwaitsResult and AwaitsKickOff read them.
void MatchInningTab::InitFloor(const Network::FloorStatePtr& floorState, const Network::MatchStatePtr& matchState) {
    if (floor)
        return;
    _times = FloorTimes::Of(*floorState).value();
    floor = floorState;
    match = matchState;
    Find<InningTimer>("Timer")->times = _times;
    _ownerPlayers = {OwnerPlayersList(floor->homeownerplayers()), OwnerPlayersList(floor->awayownerplayers())};
    _isActive = AwaitsResult();
    _isEven = floor->floor() % 2 == 0;
    _myTeamIsHome = IsOwnTeam(match->hometeam());
    if (!_myTeamIsHome)
        MirrorColours();
    if (AwaitsKickOff())
        StartRoutine(WaitForStart());
}

// Used when the home team is not the player's own: the two sides trade sprites, and the bar fills
// from the left.
void MatchInningTab::MirrorColours() {
    SwapSprites(_PowerBcg);
    SwapSprites(_PowerBcg2);
    SwapSprites(imgPlayerIcon);
    _ProgressBar->SetFillOrigin(Picture::FromLeft);
}

void MatchInningTab::SwapSprites(const Pictures& pictures) {
    const QUrl home = pictures.Home->Source();
    pictures.Home->SetSource(pictures.Away->Source());
    pictures.Away->SetSource(home);
}

void MatchInningTab::Render() {
    // Goes first because it may turn the row active for an announcement, which decides which face
    // is drawn below.
    CheckForLiveTextStrip();
    RenderTabSize();
    RenderTabBcg();

    SetActive(Find("ProgressBarPlate"), _isActive);
    SetActive(Find("Score"), !_isActive);
    auto* plate = Find<Label>("Text");
    plate->SetColor(_isActive ? kActivePlateColor : Qt::white);
    plate->SetText(Format("{0} {1}", Term("misc.floor"), Ordinal(*floor)));

    for (const bool home : {true, false}) {
        SetActive(_PowerBcg.Side(home), IsWinning(home));
        SetActive(_PowerBcg2.Side(home), IsWinning(home));
        SetActive(_Power.Side(home), _isActive);
        if (_isActive) {
            RenderOwners(home);
        } else {
            RenderOneScorer(home);
            RenderOnePowerFinished(home);
        }
    }
    if (_isActive)
        RenderProgressBar();
    else
        Find<Label>("Score/ScoreText")->SetText(Format("{0} : {1}", floor->homescore(), floor->awayscore()));
    CheckInningUIState();
}

void MatchInningTab::SetInningUIActive(bool open) {
    if (std::exchange(_inningUIActive, open) == open)
        return;
    SetActive(Find("Timer"), open);
    RenderTabSize();
}

bool MatchInningTab::IsAnnouncing() const {
    return Engine::IsActive(_TextStrip);
}

// Whether the row may stay just as it stands. An equal floor is not enough: an announcement, a
// pending kick-off or a look that the clock has overtaken rules it out, as does a change in
// whether the home team is the player's own.
bool MatchInningTab::IsCurrentIn(const Proto::Match::SubscriptionMatchState& state) const {
    const bool settled = !IsAnnouncing() && !_times.IsBeingAnnounced() && _isActive == AwaitsResult();
    return settled && !AwaitsKickOff() && state.matchid() == match->matchid() &&
           IsOwnTeam(state.hometeam()) == _myTeamIsHome &&
           std::ranges::any_of(state.floors(), [this](const auto& other) { return Proto::Equals(other, *floor); });
}

// Without a winner a floor stays active until 20 seconds past its end: after 15 seconds -15 >= -20
// holds, after 25 it no longer does and the row counts as finished.
bool MatchInningTab::AwaitsResult() const {
    return floor->winner() == Proto::Match::MATCH_SIDE_DEFAULT &&
           SecondsUntil(_times.end) >= -InningList::liveTextDuration;
}

bool MatchInningTab::AwaitsKickOff() const {
    return floor->floor() == 0 && SecondsUntil(_times.start) > 0;
}

// The first click on an active, closed row opens it and the next raises OnFloorOpen; a finished or
// announcing row raises it at once. A click on another floor sets this row back to what the clock
// says, so one opened by hand closes unless its floor is running.
void MatchInningTab::OnClick(SubScreen* subScreen, const QString& floorId) {
    if (!floor || Engine::IsBeingDestroyed(Item()))
        return;
    if (floorId != Engine::ToQt(floor->floorid()))
        CheckInningUIState();
    else if (!_inningUIActive && _isActive && !IsAnnouncing())
        SetInningUIActive(true);
    else
        OnFloorOpen.Raise(subScreen);
}

// Looks once a second and gives up when another match or page is in view. The loop goes on until
// the start lies in the past, so that Render no longer finds the floor waiting.
Engine::Routine MatchInningTab::WaitForStart() {
    const auto& state = Network::StateManager::Instance();
    do {
        co_await Engine::Seconds(1);
        const SubScreen* page = state.CurrentSubScreen();
        if (state.CurrentViewedMatch != Engine::ToQt(match->matchid()) || !page || page->Name() != "MatchSubScreen")
            co_return;
    } while (SecondsUntil(_times.start) >= 0);
    Render();
}

// A strip already up is not started anew. The final score is held back until EndAnnouncement, and
// the row keeps its active look meanwhile, even if the winner is known.
void MatchInningTab::CheckForLiveTextStrip() {
    if (!_times.IsBeingAnnounced() || IsAnnouncing())
        return;
    _iit->FinalScoreAllowed = false;
    const auto& winner = floor->winner() == Proto::Match::HOME ? match->hometeam() : match->awayteam();
    Find<AnimatingText>("LiveTextStrip/SubObject")
        ->StartText(Ordinal(*floor), Engine::ToQt(winner.teamname()), floor->homescore(), floor->awayscore(),
                    _times.end, _times.end.addSecs(InningList::liveTextDuration), {},
                    Engine::Bind(this, [this] { EndAnnouncement(); }));
    _inningUIActive = false;
    _isActive = true;
}

void MatchInningTab::EndAnnouncement() {
    _iit->FinalScoreAllowed = true;
    // Must fall before Render, which would otherwise draw the active face again.
    _isActive = false;
    Render();
    // Counted from 0, floor 8 is the ninth and last regular one, so earlier floors leave the best
    // players alone.
    if (floor->floor() >= InningList::kRegularFloors - 1)
        Engine::FindInParents<InningList>(Item())->CheckBestPlayersRender(match->status() == Proto::Match::FINISHED);
}

void MatchInningTab::CheckInningUIState() {
    SetInningUIActive(_times.IsRunning() && !IsAnnouncing());
}

// Also runs when the strip appears or goes, as that adds or takes away 50 of an active row's
// height.
void MatchInningTab::RenderTabSize() {
    if (_inningUIActive)
        Item()->setSize(kOpenSize);
    else if (_isActive)
        Item()->setSize(IsAnnouncing() ? ActiveInningSize + kStripRoom : ActiveInningSize);
    else
        Item()->setSize(DisabledInningSize);
}

void MatchInningTab::RenderTabBcg() {
    if (_isActive)
        SetBackground(_isEven ? sprActiveDark : sprActiveLight);
    else
        SetBackground({}, _isEven ? kFinishedEvenColor : kFinishedOddColor);
}

void MatchInningTab::SetBackground(const QUrl& sprite, const QColor& color) {
    _backgroundSprite = sprite;
    _backgroundColor = color;
    emit backgroundChanged();
}

void MatchInningTab::RenderOwners(bool home) {
    const OwnerPlayersList& owners = _ownerPlayers.Side(home);
    txtName.Side(home)->SetText(Format("{0}\n{1}", owners[0].username(), owners[1].username()));
    txtPower.Side(home)->SetText(ToSiFormat(Power(home)));
}

void MatchInningTab::RenderOneScorer(bool home) {
    if (!sprPlayerIconDisabled.isEmpty())
        imgPlayerIcon.Side(home)->SetSource(sprPlayerIconDisabled);

    const auto scorer = _ownerPlayers.Side(home).GetScoringPlayer();
    // The line break keeps the text at two lines, the second of which holds the other owner in an
    // active row.
    txtName.Side(home)->SetText(Format("{0}\n", scorer.username()));
    if ((home ? floor->homescore() : floor->awayscore()) != 0 && scorer.power() != 0) {
        txtFinalOwnerPower.Side(home)->SetText(ToSiFormat(scorer.power()));
        SetActive(_PlayerScored.Side(home), true);
    } else {
        SetActive(txtFinalOwnerPower.Side(home), false);
    }
}

void MatchInningTab::RenderOnePowerFinished(bool home) {
    // Equal flags mean the player's side: with the own team away, both are false for the away
    // side, which gets the ally tint.
    const QColor tint = home == _myTeamIsHome ? clrAllyTeamTint : clrEnemyTeamTint;
    const bool winning = IsWinning(home);
    txtFinalPower.Side(home)->SetText(ToSiFormat(Power(home)));
    txtFinalPower.Side(home)->SetColor(winning ? tint : clrInactiveTint);
    imgPowerIcon.Side(home)->SetColor(winning ? tint : Qt::white);
    if (!winning)
        imgPowerIcon.Side(home)->SetSource(sprGrayPower);
}

// The fill is the share of the side facing the player's. With awayShare 0.25, width 400 and the
// light resting at 10, an own team at home gives fill 0.25 and the light at 10 + 300 = 310;
// otherwise they are 0.75 and -10 - 100 = -110.
void MatchInningTab::RenderProgressBar() {
    const double awayShare = MatchUtil::CalculateProgressForInning(floor->homepower(), floor->awaypower());
    const double width = _ProgressBar->width();
    _ProgressBar->SetFillAmount(_myTeamIsHome ? awayShare : 1 - awayShare);
    Find<Engine::RectTransform>("ProgressBarPlate/Light")
        ->SetAnchoredX(_myTeamIsHome ? ProgressBarLightX + (1 - awayShare) * width
                                     : -ProgressBarLightX - awayShare * width);
}

int MatchInningTab::Power(bool home) const {
    return home ? floor->homepower() : floor->awaypower();
}

// The winner field only tells that the floor is decided; the side is found by power, so at equal
// powers neither counts as winning.
bool MatchInningTab::IsWinning(bool home) const {
    return floor->winner() != Proto::Match::MATCH_SIDE_DEFAULT && Power(home) > Power(!home);
}

} // namespace UI::Match
