/*
 * Shows one floor of a match with its teams, powers, players, countdown and score. Render stores
 * the match and floor it receives in _match and _floor and starts RenderRoutine, which redraws the
 * tab, after a wait if asked. Between renders EveryFrame reads the same two to update the clock,
 * the bet controls and the players panel. FinalScoreAllowed is shared with the score boards: it
 * goes off when a result strip starts, and scores are withheld until the strip's callback turns it
 * on again.
 */
#include "ui/match/floor/InningInfoTab.h"

#include "engine/Text.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/MatchUtil.h"
#include "ui/localization/format/Times.h"
#include "ui/localization/format/Util.h"
#include "ui/match/emoji/EmojiPicker.h"
#include "ui/match/floor/AssistTable.h"
#include "ui/match/floor/PowerBar.h"
#include "ui/match/floorlist/InningList.h"
#include "ui/match/floorlist/OwnTeam.h"
#include "ui/match/hub/ObjectOnClick.h"
#include "ui/match/minigames/GiftMinigame.h"
#include "ui/match/minigames/Shootminigame.h"
#include "ui/match/pitch/PlaygroundPlayersMovement.h"
#include "ui/match/spin/BetControls.h"
#include "ui/match/spin/RewardEffects.h"
#include "ui/match/tutorial/Ftue.h"
#include "ui/meta/profile/IPlayerProfile.h"
#include "ui/shell/loading/SceneExtensions.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/ticker/AnimatingText.h"
#include "ui/shell/util/RectTransformExtensions.h"
#include "ui/shell/util/StadiumExtensionsUtil.h"
#include "ui/shell/widgets/MenuSound.h"
#include "ui/shell/widgets/flags/FlagController.h"

#include <cmath>

namespace UI::Match {
namespace {

using Engine::Label;
using Engine::Picture;
using Network::StateManager;
using Proto::Match::FloorPlayerState;
using Proto::Match::SubscriptionFloorState;

constexpr std::string_view kTutorialFloor = "FTUE";
constexpr std::string_view kTutorialEndFloor = "FTUE_END";
constexpr int kOwnerSlots = PlaygroundPlayersMovement::kOwnerSlots;

constexpr double kRenderDelaySeconds = 2;
constexpr double kAnchorSeconds = 0.5;
constexpr QPointF kBadgeOnLeft{20, -170};
constexpr QPointF kBadgeOnRight{-320, -170};
constexpr double kPanelShift = 120;
constexpr double kPanelY = -190;
constexpr double kHalfTurn = 180;

constexpr double kLongestInMinutes = 7200;
constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kMinutesPerHour = 60;

// The badge and the players panel both move through here, so they keep the same pace and easing
// when the lead changes.
void Anchor(QQuickItem* item, AnchorPresets preset, QPointF offset) {
    RectTransformExtensions::SetAnchor(Engine::Find<Engine::RectTransform>(item), preset, offset.x(), offset.y(),
                                       kAnchorSeconds, QEasingCurve::OutCubic);
}

// The empty result is passed on after the warning: AnnounceResults then skips the floor and
// EveryFrame leaves the clock alone.
std::optional<QDateTime> ParseEnd(const SubscriptionFloorState& floor) {
    auto end = Times::Parse(floor.end());
    if (!end)
        Engine::Log::Warning("The end of floor {0} is no time: {1}", floor.floorid(), floor.end());
    return end;
}

// The message counts floors from zero, so floor 0 is shown as 1.
qint64 ShownNumber(const SubscriptionFloorState& floor) {
    return qint64{floor.floor()} + 1;
}

// Exactly 7200 seconds still read as minutes and seconds. Above that the seconds are dropped: 9060
// seconds are 151 minutes, shown as 2h:31m.
QString CountdownText(double seconds) {
    if (seconds <= kLongestInMinutes)
        return Times::MinutesSeconds(seconds);
    const qint64 minutes = static_cast<qint64>(seconds) / kSecondsPerMinute;
    return Format("{0:D1}h:{1:D2}m", minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}

// The bonus grows with the facility's level: level 3 at 5 for every level gives 15. A missing
// team, facility or setting gives 0, which hides the bonus text. The level is widened first so
// that the product is formed in 64 bits.
qint64 TrainingGroundBonus() {
    const auto& sm = StateManager::Instance();
    const auto team = sm.GetPlayerTeam();
    if (!team)
        return 0;
    constexpr auto kId = Proto::Settings::TRAINING_GROUND;
    const auto* facility = StadiumExtensionsUtil::GetById(team->stadiumfacilities(), kId);
    const auto* setting = StadiumExtensionsUtil::GetById(sm.GetGameSettings().team().stadium().facilities(), kId);
    return facility && setting ? qint64{facility->level()} * setting->rewardbonuseverylevel() : 0;
}

template <class Minigame>
bool IsRunning() {
    return Engine::IsActive(Engine::FindOfType<Minigame>()->Item());
}

} // namespace

void InningInfoTab::Created() {
    _betControls = Engine::FindOfType<BetControls>();
    _emojiPicker = Engine::FindOfType<EmojiPicker>();
    _pitch = Find<PlaygroundPlayersMovement>("ProgressPlayerVis");
    _liveText = Find<AnimatedText::AnimatingText>("LiveTextStrip/SubObject");
    _chanceToScore = Find<Picture>("BackGround/ChanceToScore");
    _playersBg = Find<Picture>("PlayersBg");
    _timerText = Find<Label>("TimePlate/TimerText");
    _floorText = Find<Label>("TimePlate/Text");
    _scoreText = Find<Label>("ScoreText");
    _bonusText = Find<Label>("SpinningUI/ResultPanel/ResultTable/Bonus");
    _powerBar = Find<PowerBar>("ProgressBarPlate");
    // This item may be absent, unlike those fetched with Find, so the code tests _assistSwitch for
    // null before using it.
    _assistSwitch = TryFind("SpinningUI/ResultPanel/AsistPlayersSwitch");
    Power = Find<Label>("BackGround/Power/PowerValue");
    PowerEnemy = Find<Label>("BackGround/PowerEnemy/PowerEnemyValue");
    FindSide(true);
    FindSide(false);
    // Both looks must be read after FindSide has found the pictures and before the first render,
    // because RenderTeam overwrites the very sources they are taken from.
    _ownLook = LookOf(true);
    _enemyLook = LookOf(false);

    // Real floors and tutorial floors arrive through separate events but take the same path from
    // here on.
    StateManager::OnFloorLoaded.Subscribe(this, &InningInfoTab::Render);
    Onboarding::Ftue::OnFloorLoaded.Subscribe(this, &InningInfoTab::Render);
    SubScreen::OnSubScreenShow.Subscribe(this, [this](SubScreen* subScreen) {
        if (subScreen->Name() == QLatin1String("InningSubScreen"))
            _immediateRender = true;
    });
    if (_assistSwitch) {
        Engine::Find<Engine::Button>(_assistSwitch)->OnClick.Subscribe(this, [this] {
            HideAsistPlayersClick(Engine::Find(_assistSwitch, "Arrow"));
        });
    }

    Engine::SetActive(Find("LiveTextStrip"), false);
    Engine::SetActive(_playersBg, false);
    Engine::SetActive(_chanceToScore, true);
    // The event is static and can outlive a tab, so subscribers from before are dropped. This
    // removes anyone's subscription, so other code must not rely on one made earlier.
    PlaygroundPlayersMovement::NonAvailable.Clear();
    PlaygroundPlayersMovement::NonAvailable.Subscribe(this, [this] {
        Engine::SetActive(_playersBg, true);
        Engine::SetActive(_chanceToScore, true);
    });
    WantEveryFrame();
}

// The scene names the sides in two ways: some items have no suffix for home and Enemy for away,
// others end in Home or Away. Both forms are built here so that the rest of the class can address
// a side by a flag.
void InningInfoTab::FindSide(bool home) {
    const QString role = home ? QString() : QStringLiteral("Enemy");
    const QString place = home ? QStringLiteral("Home") : QStringLiteral("Away");

    Side& side = _sides.Side(home);
    side.name = Find(home ? "HomeTeamName" : "EnemyTeamName");
    side.nameText = Engine::FindInChildren<Label>(side.name);
    side.flag = Find("Flag" + place);
    side.flagPicture = Engine::FindInChildren<FlagController>(side.flag);
    side.online = Find<Label>("ScoreBoard/Online" + place);
    side.stadiumBonus = Engine::NamedParent(Find("ScoreBoard/StadiumPowerBonus" + place + "/Bonus"));
    side.assistTable = Find<AssistTable>("Team" + role);
    // The background of the side's total goes in first, and LookOf relies on that when it reads
    // the front element. The owners' backgrounds follow and take the same picture in RenderTeam.
    side.powerBackgrounds.push_back(Find<Picture>("BackGround/Power" + role + "/Bold"));
    // Scene names count from 1 and the vector from 0, so PlayerTab1 becomes ownerTabs[0], and
    // PlayerTabEnemy1 does so for the away side.
    for (int number = 1; number <= kOwnerSlots; ++number) {
        QQuickItem* tab = Engine::Find(_playersBg, "PlayerTab" + role + QString::number(number));
        side.ownerTabs.emplace_back(Engine::Find(tab, "Text"), Engine::Find<Label>(tab, "PowerTextBold/PowerText"));
        side.powerBackgrounds.push_back(Engine::Find<Picture>(tab, "PowerTextBold"));
    }
    for (QQuickItem* sign : {side.name, side.flag})
        Engine::Find<ObjectOnClick>(sign)->onClick.Subscribe(this, [this, home] { InningInfoTab_onClick(home); });
}

InningInfoTab::SideLook InningInfoTab::LookOf(bool home) const {
    const Side& side = _sides.Side(home);
    return {side.powerBackgrounds.front()->Source(), side.assistTable->Find<Picture>()->Source()};
}

// The order matters: gains and the change of floor are judged against the old _floor, so both come
// before the new pointers are stored. A null floor is accepted; the old one is dropped and
// RenderRoutine stops without drawing.
void InningInfoTab::Render(MatchPtr currentMatch, FloorPtr currentFloor, bool delayedRender) {
    auto* effects = Engine::FindOfType<RewardEffects>();
    if (currentFloor) {
        PopOutGains(*currentFloor);
        // The result of a spin and the gains on the pitch belong to the floor they were made on.
        if (_floor && _floor->floorid() != currentFloor->floorid()) {
            effects->SetResultAlpha(0);
            effects->SetResultText(0);
            if (_pitch)
                _pitch->ClearPopouts();
        }
    }
    effects->ReleaseGiftClaimAnimations();
    _match = std::move(currentMatch);
    _floor = std::move(currentFloor);
    _immediateRender = false;
    AnnounceResults();
    StartRoutine(RenderRoutine(delayedRender));
}

// Compares two states of the same floor. Home power going from 1200 to 1500 pops out 300, while an
// unchanged or lower power shows nothing. The game settings can switch the effect off.
void InningInfoTab::PopOutGains(const SubscriptionFloorState& next) {
    if (!StateManager::Instance().GetGameSettings().general().playgroundpowereffect() || !_floor ||
        _floor->floorid() != next.floorid())
        return;
    if (next.homepower() > _floor->homepower())
        _pitch->PopoutPower(true, qint64{next.homepower()} - _floor->homepower());
    if (next.awaypower() > _floor->awaypower())
        _pitch->PopoutPower(false, qint64{next.awaypower()} - _floor->awaypower());
}

// A result is announced if the floor has a winner and ended less than liveTextDuration seconds
// ago. Floors at either limit are left out, and a strip that is already active is not interrupted
// by another floor.
void InningInfoTab::AnnounceResults() {
    const QDateTime now = Engine::WallClock::Now();
    for (const auto& floor : _match->floors()) {
        if (floor.winner() == Proto::Match::MATCH_SIDE_DEFAULT)
            continue;
        const auto end = ParseEnd(floor);
        if (end && *end < now && now < end->addSecs(InningList::liveTextDuration) &&
            !Engine::IsActive(_liveText->Item()))
            ShowLiveStrip(floor, *end);
    }
}

// The strip gets the floor's end and the end of the announcement, not a duration, so one started
// late still stops on time. Its callback releases the score and redraws it, provided a floor is
// still shown.
void InningInfoTab::ShowLiveStrip(const SubscriptionFloorState& floor, const QDateTime& end) {
    const QString winner = Engine::ToQt(Team(floor.winner() == Proto::Match::HOME).teamname());
    _liveText->StartText(ShownNumber(floor), winner, floor.homescore(), floor.awayscore(), end,
                         end.addSecs(InningList::liveTextDuration), [this] {
                             FinalScoreAllowed = true;
                             if (_floor)
                                 RenderMatchScore();
                         });
    FinalScoreAllowed = false;
}

// After the wait the routine reads _floor again, so a delayed render draws the latest floor rather
// than the one it was started for. myTeamIsHome is set before the drawing steps because they
// choose colours and pictures by it.
Engine::Routine InningInfoTab::RenderRoutine(bool delayed) {
    if (delayed)
        co_await Engine::Seconds(kRenderDelaySeconds);
    if (!_floor)
        co_return;

    const auto& sm = StateManager::Instance();
    // RenderFigure creates the animated emojis anew further down, so the old ones have to go
    // first.
    _emojiPicker->CleanEmojis();
    myTeamIsHome = IsOwnTeam(Team(true));
    _liveMatchPlayable = sm.CurrentMatchIsPlayable();

    RenderTeam(true);
    RenderTeam(false);
    RenderLead();
    _floorText->SetText(Format("{0} {1}", Term("misc.floor"), ShownNumber(*_floor)));
    // While a result is being announced the old score stays; the strip's callback draws the new
    // one.
    if (FinalScoreAllowed)
        RenderMatchScore();

    _pitch->SetSwitchPlayerColors(!myTeamIsHome);
    RenderOwners(true);
    RenderOwners(false);
    RenderAssists(true);
    RenderAssists(false);
    // Comes after RenderAssists because it asks whether either table is active.
    SetActiveAsistHideButton(true);
    // The emoji picker reads this in each of its frames to show or hide its button.
    isPlayerOnField = DoesPlayerHaveAnyPower();
    RenderExperienceBonus();
}

void InningInfoTab::RenderTeam(bool home) {
    const Side& side = _sides.Side(home);
    const auto& team = Team(home);

    // The entry scene uses fixed flags in place of the teams' regions and logos.
    if (SceneExtensions::IsEntryScene())
        side.flagPicture->Render(home ? QStringLiteral("Mexico") : QStringLiteral("United States"));
    else
        side.flagPicture->Render(Engine::ToQt(team.region()), Engine::ToQt(team.logourl()));
    side.nameText->SetPlainText(Engine::ToQt(team.teamname()));

    // The look follows ownership, not place. If the own team plays away, both flags are false for
    // the away side, so they match and it gets _ownLook, while the home side gets _enemyLook.
    const SideLook& look = home == myTeamIsHome ? _ownLook : _enemyLook;
    for (Picture* background : side.powerBackgrounds)
        background->SetSource(look.powerBackground);
    side.assistTable->Find<Picture>()->SetSource(look.assistTable);

    Engine::SetActive(side.stadiumBonus, false);
    side.online->SetText(QString::number(team.onlineplayers()));
    Engine::SetActive(side.online, !IsTutorialFloor());
}

void InningInfoTab::RenderLead() {
    Power->SetText(Util::ShortenBigNumber(_floor->homepower()));
    PowerEnemy->SetText(Util::ShortenBigNumber(_floor->awaypower()));
    const float progress = MatchUtil::CalculateProgressForInning(_floor->homepower(), _floor->awaypower());
    _powerBar->Render(progress, myTeamIsHome, _immediateRender);

    const bool homeLeads = HomeLeads();
    _pitch->isLeftSideWinning = homeLeads;
    // Blue means that the own side leads, red that the other does. With the own team away and home
    // in the lead, the comparison is true against false and gives red. The badge's corner depends
    // on the leader alone.
    _chanceToScore->SetSource(homeLeads == myTeamIsHome ? _blueCTSBG : _redCTSBG);
    Anchor(_chanceToScore, homeLeads ? AnchorPresets::TopLeft : AnchorPresets::TopRight,
           homeLeads ? kBadgeOnLeft : kBadgeOnRight);
    _playersBg->SetSource(myTeamIsHome ? _hourglass : _hourGlassRevert);
    PlacePlayersPanel();
}

// The panel is shifted by 120 to the right when home leads and to the left otherwise, and centred
// once the floor is done. Both a new lead and the end of a floor therefore have to call this.
void InningInfoTab::PlacePlayersPanel() {
    const double shift = HomeLeads() ? kPanelShift : -kPanelShift;
    Anchor(_playersBg, AnchorPresets::HorStretchTop, {_gameIsDone ? 0 : shift, kPanelY});
}

void InningInfoTab::RenderMatchScore() {
    _scoreText->SetText(Format("{0}:{1}", _match->score().homescore(), _match->score().awayscore()));
}

void InningInfoTab::RenderOwners(bool home) {
    const auto& owners = home ? _floor->homeownerplayers() : _floor->awayownerplayers();
    for (int slot = 0; slot < kOwnerSlots; ++slot) {
        const PlayerLine& tab = _sides.Side(home).ownerTabs[slot];
        if (slot < owners.size()) {
            tab.Show(owners[slot]);
            RenderFigure(slot, home, owners[slot]);
        } else {
            const QString caption = Term("game.homeScreen.inningSubScreen.emptySlot");
            // An unfilled slot is drawn as a player who has just the caption for a name. This
            // overwrites the name, number, emoji and power that an earlier floor may have left on
            // the figure.
            FloorPlayerState nobody;
            nobody.set_username(Engine::ToStd(caption));
            tab.ShowEmpty(caption);
            RenderFigure(slot, home, nobody);
        }
    }
}

/// Only the leading side brings assisting players onto the pitch. A screen too wide for the pitch has hidden it, and
/// its table lists them all: the players panel shows the owners alone.
void InningInfoTab::RenderAssists(bool home) {
    const auto team =
        AssistTable::ParseTeamListToTeam(home ? _floor->homeassistingplayers() : _floor->awayassistingplayers());
    const bool onPitch = home == HomeLeads() && Engine::IsActiveSelf(_pitch->Item());
    // The list is sorted by power, so the strongest take the free places. With two free and five
    // players, indices 0 and 1 go onto the pitch in the slots after the owners, and the table
    // starts at index 2.
    const int freeSlots = onPitch ? _pitch->NumberOfPairs - kOwnerSlots : 0;
    // Capping at the team's size also keeps the subtraction in SetAssistTable from wrapping round.
    const int passPlayers = std::min(static_cast<int>(team.size()), freeSlots);
    for (int index = 0; index < passPlayers; ++index)
        RenderFigure(kOwnerSlots + index, home, *team[index]);
    _pitch->ShowExtraPlayers(home, passPlayers);
    _sides.Side(home).assistTable->SetAssistTable(team, passPlayers);
}

void InningInfoTab::RenderFigure(int slot, bool home, const FloorPlayerState& player) {
    const PitchFigure& figure = _pitch->Figure(slot, home);
    figure.name->SetPlainText(Engine::ToQt(player.username()));
    figure.jersey->SetText(QString::number(player.kitnumber()));
    // GetEmojiSprite compares the slot's present source with the new picture, so it has to run
    // before SetSource, as it does when evaluated as the argument.
    figure.emoji->SetSource(_emojiPicker->GetEmojiSprite(Engine::ToQt(player.emojiid()), figure.emoji));
    _pitch->SetPower(slot, home, player.power(), player.captain(), true);
}

// Tutorial floors have no experience bonus, whatever the training ground's level.
void InningInfoTab::RenderExperienceBonus() {
    const qint64 bonus = IsTutorialFloor() ? 0 : TrainingGroundBonus();
    _bonusText->SetText(Term("game.homeScreen.inningSubScreen.result.xpBonus", bonus));
    Engine::SetActive(_bonusText, bonus > 0);
}

void InningInfoTab::EveryFrame() {
    // Without a floor or a readable end there is no remaining time, so the controls and the clock
    // stay as they are.
    if (!_floor || !FloorEnd())
        return;
    const double timeRemaining = TimeSpan::Between(Engine::WallClock::Now(), *FloorEnd()).totalSeconds;

    const bool myTeamPlays = OwnTeamIn(*_match) != nullptr;
    // Betting needs the own team in the match, time left and a playable match. The tutorial floor
    // is exempt from all three; its closing floor is not.
    Engine::SetActive(_betControls->Item(),
                      (myTeamPlays && timeRemaining > 0 && _liveMatchPlayable) || _floor->floorid() == kTutorialFloor);

    // The exchange yields the previous value, so the panel is moved only in the frame where the
    // floor ends or a running one takes its place, and the timed move is not requested again in
    // each frame. The entry scene never counts as done.
    const bool wasDone = std::exchange(_gameIsDone, timeRemaining <= 0 && !SceneExtensions::IsEntryScene());
    Engine::SetActive(_chanceToScore, !_gameIsDone);
    if (_gameIsDone != wasDone)
        PlacePlayersPanel();

    RenderCountdown(timeRemaining);
}

// Runs in every frame, so the end is parsed again only when its text differs. A text that fails is
// remembered too, which limits the warning from here to one for each change.
const std::optional<QDateTime>& InningInfoTab::FloorEnd() {
    if (_parsedEndText != _floor->end()) {
        _parsedEndText = _floor->end();
        _parsedEnd = ParseEnd(*_floor);
    }
    return _parsedEnd;
}

void InningInfoTab::RenderCountdown(double timeRemaining) {
    // Time running out is not enough: until a winner is known the clock goes on with zero or
    // negative time. The tutorial floor keeps its countdown even with a winner.
    const bool decided = timeRemaining <= 0 && _floor->floorid() != kTutorialFloor &&
                         _floor->winner() != Proto::Match::MATCH_SIDE_DEFAULT;
    if (!decided)
        return ShowCountdown(timeRemaining);
    _betControls->AutoAttackOff();
    // During the announcement the label keeps its last text, so the clock does not give the result
    // away before the strip has finished.
    if (FinalScoreAllowed)
        _timerText->SetText(Format("{0}:{1}", _floor->homescore(), _floor->awayscore()));
}

/// The clock's text changes once a second, so a frame formats it only when its second, its form or the language has
/// moved on, or when something else has written over it.
void InningInfoTab::ShowCountdown(double timeRemaining) {
    // Beyond this, or for no number at all, the text is formatted every time.
    constexpr double kKeyedSeconds = 1e12;
    std::optional<Countdown> key;
    // The limit also protects the cast below, as converting a double that does not fit the integer
    // is undefined. The cast drops the fraction, so 59.9 and 59.1 share the key 59 and the text is
    // formatted once for both.
    if (std::abs(timeRemaining) < kKeyedSeconds)
        key = Countdown{.language = LocalizationManager::Instance().currentLanguage(),
                        .inMinutes = timeRemaining <= kLongestInMinutes,
                        .seconds = static_cast<qint64>(timeRemaining)};
    // Comparing the label's own text catches the case where RenderCountdown has put a floor's
    // score there: the key may still match, but the clock has to be written again.
    if (key && _countdown && _countdown->first == *key && _timerText->Text() == _countdown->second)
        return;
    const QString text = CountdownText(timeRemaining);
    _timerText->SetText(text);
    _countdown.reset();
    if (key)
        _countdown.emplace(*std::move(key), text);
}

bool InningInfoTab::IsTutorialFloor() const {
    return _floor->floorid() == kTutorialFloor || _floor->floorid() == kTutorialEndFloor;
}

// Despite the name, the power is not looked at: being listed as an owner or an assisting player on
// either side is enough, so a player with a power of zero counts as well.
bool InningInfoTab::DoesPlayerHaveAnyPower() const {
    if (!_floor)
        return false;
    const std::string me = Engine::ToStd(StateManager::Instance().GetPlayerProfile()->UserId());
    const std::array lists{&_floor->homeownerplayers(), &_floor->awayownerplayers(), &_floor->homeassistingplayers(),
                           &_floor->awayassistingplayers()};
    return std::ranges::any_of(
        lists, [&me](const auto* players) { return std::ranges::count(*players, me, &FloorPlayerState::userid) > 0; });
}

void InningInfoTab::ResumeSpinning() {
    OnSpinResumeEvent.Raise();
    Popup::PopupManager::Instance().CloseAllPopups();
}

// The switch is offered only when there is a table to hide and neither minigame is active. Passing
// false hides it regardless.
void InningInfoTab::SetActiveAsistHideButton(bool isTrue) {
    if (!_assistSwitch)
        return;
    const bool anyTable =
        Engine::IsActive(_sides.Home.assistTable->Item()) || Engine::IsActive(_sides.Away.assistTable->Item());
    Engine::SetActive(_assistSwitch, isTrue && anyTable && !IsRunning<Shootminigame>() && !IsRunning<GiftMinigame>());
}

void InningInfoTab::HideAsistPlayersClick(QQuickItem* arrow) {
    _assistPlayersAreShowed = !_assistPlayersAreShowed;
    // Hides the tables through their canvas groups and leaves their active state to
    // SetAssistTable. SetActiveAsistHideButton tests that active state, so the switch can stay
    // available for bringing the tables back.
    for (const Side* side : {&_sides.Home, &_sides.Away})
        side->assistTable->Find<Engine::CanvasGroup>()->SetShown(_assistPlayersAreShowed);
    arrow->setRotation(_assistPlayersAreShowed ? 0 : kHalfTurn);
}

void InningInfoTab::InningInfoTab_onClick(bool home) {
    PlayMenuSound();
    // Takes the match from the state manager, not from _match, so the click works on the current
    // subscription even if this tab has not rendered it yet.
    const auto match = StateManager::Instance().GetCurrentSubscriptionMatchState();
    const auto& team = home ? match->hometeam() : match->awayteam();
    Popup::PopupManager::Instance().OtherTeamPopup(Engine::ToQt(team.teamid()), true, false);
}

} // namespace UI::Match
