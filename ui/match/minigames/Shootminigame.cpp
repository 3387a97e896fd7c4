/*
 * Plays out a shot whose result is already in the stored SpinShot, so SetSpinShot must come before
 * StartShootMinigame. The start clears what an earlier round left, opens the minigame and pulses
 * the zones one after another. A pick takes the single click, and PlayShot then goes through
 * flight, verdict and aftermath on timers until EndShootMinigame gives the spin back. The pick
 * changes where the ball and gloves are drawn, not whether the shot scores.
 */
#include "ui/match/minigames/Shootminigame.h"

#include "engine/time/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/match/floor/InningInfoTab.h"
#include "ui/match/spin/SpinSound.h"
#include "ui/shell/loading/SceneExtensions.h"

#include <cmath>
#include <numbers>

namespace UI::Match {
namespace {

constexpr double kFlightSeconds = 0.5;
constexpr double kVerdictSeconds = 0.75;
constexpr double kAftermathSeconds = 1.25;
constexpr double kPulseStepSeconds = 0.02;
constexpr double kLargeGloveScale = 1.5;

void SetActiveIfPresent(QQuickItem* item, bool active) {
    if (item)
        Engine::SetActive(item, active);
}

} // namespace

void Shootminigame::Created() {
    for (int index = 0; index < kZoneCount; ++index) {
        auto* button = Find<Engine::Button>(Format("Shoot minigame buttons/Shoot {0}", index + 1));
        // A zone can be picked by its button or, through OnZoneClick, by its drawn shape; both
        // pass a number that counts from 1.
        button->OnClick.Subscribe(this, [this, index] { OnZoneButtonClick(index + 1); });
        _zones[index] = {button, Engine::Find<Engine::Picture>(button, "Image"), Find(Format("Line {0}", index + 1))};
        // Kept now because a shot overwrites the pictures, and the next start puts these targets
        // back.
        _sprShootTargets[index] = _zones[index].image->Source();
    }
    _startSize = _zones[0].button->width();
    _sprWhiteBall = Find<Engine::Picture>("Ball")->Source();
    _sprWhiteGlow = Find<Engine::Picture>("Glove")->Source();
}

void Shootminigame::StartShootMinigame() {
    // Stopped before the clearing, as a pulse or shot still running would change the zones again
    // afterwards.
    StopAllRoutines();
    ClearMinigame();
    // The server does not count the glove that catches the shot.
    _gloves = qint64{_spinShot.gloves()} + (_spinShot.score() ? 0 : 1);
    Engine::Log::Info("Minigame is starting! Gloves: {0}", _gloves);

    SetShootMinigameActive(true, kAllZones);
    StartRoutine(PulseZones());
    Engine::SetActive(Find("PowerPanel"), false);
    RenderSides();
    SetButtonSprites(_sprShootTargets);
    SetComment("game.homeScreen.inningSubScreen.shoot.title0");
    SetActiveIfPresent(_ball, true);
}

void Shootminigame::SetShootMinigameActive(bool isTrue, int zone) {
    SetOpen(isTrue);
    SetActiveIfPresent(_emojiButton, !isTrue);
    SetActiveIfPresent(_backButton, !isTrue);
    Engine::SetActive(SpinningUi("ResultPanel/ResultTable"), !isTrue);
    for (int index = 0; index < kZoneCount; ++index)
        Engine::SetActive(_zones[index].shape, zone == kAllZones || zone == index + 1);
}

void Shootminigame::RenderSides() {
    auto& state = Network::StateManager::Instance();
    const bool home = Engine::FindOfType<InningInfoTab>()->myTeamIsHome;
    if (home)
        Engine::Log::Warning("My team is home");

    const bool tutorial = !home && SceneExtensions::IsEntryScene();
    if (tutorial) {
        _fcHome->Render(QStringLiteral("Mexico"));
        _fcAway->Render(QStringLiteral("United States"));
    } else if (const auto match = state.CurrentMatchState) {
        const auto render = [](FlagController* flag, const Proto::Match::MatchTeam& team) {
            flag->Render(QString::fromStdString(team.region()), QString::fromStdString(team.logourl()));
        };
        // The flag fcHome stands on the right, so it gets the away team. The home team thus comes
        // out on the left, where the shooter is placed when the player's team is home.
        render(_fcHome, match->awayteam());
        render(_fcAway, match->hometeam());
    }

    const bool shooterOnLeft = home || tutorial;
    // The tutorial's script names the player "You" in every language, on the field as here.
    const QString shooter = tutorial ? QStringLiteral("You") : state.GetPlayerNickName();
    const QString keeper = QString::fromStdString(_spinShot.username());
    Find<Engine::Label>("PlayerTab/Text")->SetPlainText(shooterOnLeft ? shooter : keeper);
    Find<Engine::Label>("PlayerTabEnemy/Text")->SetPlainText(shooterOnLeft ? keeper : shooter);
    // With the shooter on the right the two objects swap pictures. The sources were recorded once
    // in Created, so a swap in one round does not carry over into the next.
    Find<Engine::Picture>("Ball")->SetSource(shooterOnLeft ? _sprWhiteBall : _sprWhiteGlow);
    Find<Engine::Picture>("Glove")->SetSource(shooterOnLeft ? _sprWhiteGlow : _sprWhiteBall);
    emit started(shooterOnLeft);
}

void Shootminigame::SetComment(const QString& term) const {
    Find<Engine::Label>("Comment")->SetText(Term(term));
}

Engine::Routine Shootminigame::PulseZones() {
    for (const Zone& zone : _zones) {
        co_await Engine::Seconds(_animSpace);
        for (double animState = kPulseStepSeconds; animState < _animTime; animState += kPulseStepSeconds) {
            // Half a sine wave: with an increase of 20 the scale rises from 1 to 1.2 halfway and
            // returns. The last step may stop short of 1, hence the reset after the loop.
            zone.button->setScale(1 + std::sin(animState / _animTime * std::numbers::pi) * _sizeIncrease / 100);
            co_await Engine::Seconds(kPulseStepSeconds);
        }
        zone.button->setScale(1);
    }
}

void Shootminigame::OnZoneButtonClick(int zone) {
    // A press on the shape and a click on the button may both report the same pick; the flag lets
    // the first through, and ClearMinigame sets it again.
    if (!std::exchange(_shootCanClick, false))
        return;
    SetShootMinigameActive(true, zone);
    ZoneSprites sprites = _sprShootTargets;
    sprites.at(zone - 1) = _sprBall;
    SetButtonSprites(sprites);
    PlaySpinSound(App::SpinSfx::ShootShot);
    SetActiveIfPresent(_ball, false);
    emit shotTaken(zone);
    StartRoutine(PlayShot(zone - 1));
}

// Either result takes 0.5 + 0.75 + 1.25 = 2.5 seconds.
Engine::Routine Shootminigame::PlayShot(int picked) {
    SetComment("game.homeScreen.inningSubScreen.shoot.title1");
    co_await Engine::Seconds(kFlightSeconds);
    OnShootAttempt.Raise();
    emit shotDecided(_spinShot.score());

    if (_spinShot.score()) {
        SetComment("game.homeScreen.inningSubScreen.shoot.titleWon0");
        SetButtonSprites(PlaceGloves(picked, _sprBall, _gloves));
        co_await Engine::Seconds(kVerdictSeconds);
        SetComment("game.homeScreen.inningSubScreen.shoot.titleWon1");
        Find<Engine::Label>("PowerPanel/Text")->SetText(Format("+{0}", _spinShot.power()));
        Engine::SetActive(Find("PowerPanel"), true);
        PlaySpinSound(App::SpinSfx::ShootApplause);
    } else {
        SetComment("game.homeScreen.inningSubScreen.shoot.titleLost0");
        // The catching glove lies on the picked zone, so one fewer is passed on for the other two:
        // with 1 from the server _gloves is 2, and 2 - 1 = 1 is passed.
        SetButtonSprites(PlaceGloves(picked, _sprShootGloveBall, _gloves - 1), picked);
        PlaySpinSound(App::SpinSfx::ShootCatch);
        co_await Engine::Seconds(kVerdictSeconds);
        PlaySpinSound(App::SpinSfx::ShootOuh);
        SetComment("game.homeScreen.inningSubScreen.shoot.titleLost1");
    }
    co_await Engine::Seconds(kAftermathSeconds);
    EndShootMinigame();
}

Shootminigame::ZoneSprites Shootminigame::PlaceGloves(int picked, const QUrl& inPickedZone, qint64 gloves) {
    _emptyTabs = kZoneCount - 1;
    _glovesReaming = gloves;
    ZoneSprites sprites;
    for (int index = 0; index < kZoneCount; ++index)
        sprites[index] = index == picked ? inPickedZone : RandomGloveGenerator(_sprShootGlove);
    return sprites;
}

QUrl Shootminigame::RandomGloveGenerator(const QUrl& sprToGenerate) {
    const bool drawn = _glovesReaming > 0 && Engine::Random::Range(0, static_cast<int>(_glovesReaming)) == 0;
    // With no gloves left nothing is drawn and the zone stays bare. With as many left as open
    // zones each gets one: 2 for 2, then 1 for 1.
    if (!drawn && _glovesReaming < _emptyTabs)
        return {};
    --_emptyTabs;
    --_glovesReaming;
    return sprToGenerate;
}

void Shootminigame::SetButtonSprites(const ZoneSprites& sprites, std::optional<int> lostSprite) {
    for (int index = 0; index < kZoneCount; ++index) {
        const Zone& zone = _zones[index];
        // In the large glove style the caught ball is a separate item laid over a plain glove, in
        // place of the combined picture.
        const bool holdsPuck = _useFailSpriteWithGlove && index == lostSprite;
        const QUrl& sprite = holdsPuck ? _sprShootGlove : sprites[index];
        zone.image->SetSource(sprite);
        if (_useFailSpriteWithGlove && sprite == _sprShootGlove)
            zone.button->setSize(QSizeF(_startSize, _startSize) * kLargeGloveScale);
        if (holdsPuck)
            _puck = Engine::Instantiate(_puckTemplate, zone.button, {{"source", _sprShootGloveBall}});
    }
}

void Shootminigame::EndShootMinigame() {
    ClearMinigame();
    SetShootMinigameActive(false, kAllZones);
    ResumeSpinning();
}

void Shootminigame::ClearMinigame() {
    // Exchanged for null so that the next call, at the following start, does not destroy the same
    // puck again.
    Engine::Destroy(std::exchange(_puck, nullptr));
    for (const Zone& zone : _zones) {
        // Undoes the zones made 1.5 times larger for gloves, and a pulse cut off midway.
        zone.button->setSize({_startSize, _startSize});
        zone.button->setScale(1);
    }
    _shootCanClick = true;
}

} // namespace UI::Match
