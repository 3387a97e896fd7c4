/*
 * Runs the tutorial from consent to finish as a chain of events. The trigger shows the consent,
 * agreeing starts the scripted match, and closing the welcome enters the first step. From there a
 * tap raises the step's reply, and the end of the card animation applies its totals and enters the
 * next step, until the last one starts the closing routines. The match and floor messages are
 * shared pointers changed in place and raised again through OnFloorLoaded, so their receivers may
 * hold the very objects that change here.
 */
#include "ui/match/tutorial/Ftue.h"

#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/time/GameClock.h"
#include "engine/time/Random.h"
#include "engine/widgets/Button.h"
#include "network/Saturate.h"
#include "ui/match/spin/CardAnimator.h"
#include "ui/match/tutorial/hints/FakeSpin.h"
#include "ui/shell/analytics/AnalyticsUtil.h"
#include "ui/shell/navigation/BackKey.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Onboarding {
namespace {

using Engine::SetActive;
using Network::StateManager;

// These agree with the script in FtueConfig.cpp: its first spin takes the energy from 50 to 49,
// and its level 2 begins at 50 experience.
constexpr int kStartEnergy = 50;
constexpr int kStartGems = 90;
constexpr int kFirstLevelExperience = 50;
// The index of the player among the away owners that the script's floor lists.
constexpr int kPlayerSlot = 1;

constexpr int kFloorChangeStep = 14;
constexpr int kLastFloor = 9;
constexpr int kLastFloorSeconds = 120;

constexpr int kFinalWhistleSeconds = 2;
constexpr double kResultSeconds = 3;
constexpr double kEndPanelSeconds = 8;

/// The two sides carry names in the player's language while the match is played.
FtueConfig::MatchPtr Named(FtueConfig::MatchPtr match) {
    const StateManager& state = StateManager::Instance();
    match->mutable_hometeam()->set_teamname(Engine::ToStd(state.GetTerm("entry.fakeMatchScreen.theirTeam")));
    match->mutable_awayteam()->set_teamname(Engine::ToStd(state.GetTerm("entry.fakeMatchScreen.yourTeam")));
    return match;
}

} // namespace

void Ftue::Created() {
    StateManager::TriggerFtue.Subscribe(this, &Ftue::StartFtue);
    FakeSpin::OnFakeSpinTriggered.Subscribe(this, &Ftue::FakeSpinReceived);
    WantEveryFrame();
}

// A null view pointer means that the view is not made yet. MakeConsent alone sets `Gdpr`, so
// nothing is built before the tutorial starts; then the bars, the match and the hints follow on
// successive frames.
void Ftue::EveryFrame() {
    if (Engine::Input::KeyUp(Qt::Key_S))
        StateManager::Instance().FinishFtue();
    // One view a frame, so that no frame makes two.
    if (Gdpr && !Bars)
        MakeBars();
    else if (Bars && !FakeMatch)
        MakeMatch();
    else if (FakeMatch && !WelcomeScreen)
        MakeHints();
    if (!BackKeyPressed())
        return;
    // Back quits while the loading screen or the consent shows. Once the consent is hidden, it
    // runs StartFakeMatch again on the script already in use, not on a new one.
    if (Engine::IsActive(LoadingScreen) || (Gdpr && Engine::IsActive(Gdpr)))
        Engine::Runtime::Current().Quit();
    else if (Gdpr)
        StartFakeMatch();
}

void Ftue::MakeConsent() {
    if (Gdpr)
        return;
    QQuickItem* view = Engine::Instantiate(ConsentView, Item());
    Bg = Engine::Find(view, "Bg");
    Gdpr = Engine::Find(view, "Gdpr");
    Engine::Find<Engine::Button>(Gdpr, "Button")->OnClick.Subscribe(this, &Ftue::AgreeGdpr);
}

void Ftue::MakeBars() {
    if (!Bars)
        Bars = Engine::Instantiate(BarsView, Item());
}

void Ftue::MakeMatch() {
    if (FakeMatch)
        return;
    MakeBars();
    FakeMatch = Engine::Instantiate(MatchView, Item(), {{"frame", QVariant::fromValue<QObject*>(Bars)}});
    // After the spin manager that the match has just made, so that the script's totals overwrite its patch of the
    // profile.
    Match::CardAnimator::OnAnimationComplete.Subscribe(this, &Ftue::NextFtueStep);
}

void Ftue::MakeHints() {
    if (WelcomeScreen)
        return;
    // Each view first makes the one that it stands in. A player who agrees before the frames have
    // built them gets the bars, the match and the hints in this one call.
    MakeMatch();
    Engine::Instantiate(HintsView, FakeMatch);
    WelcomeScreen = Engine::Find(FakeMatch, "WelcomeScreen");
    HelperItems = Engine::Find(FakeMatch, "HelperItems");
    FinalShotHelpers = Engine::Find(FakeMatch, "FinalShotHelpers");
    LostShotHelpers = Engine::Find(FakeMatch, "LostShotHelpers");
    FtueOver = Engine::Find(FakeMatch, "FtueOver");
    Engine::Find<Engine::Button>(WelcomeScreen, "BG/Button")->OnClick.Subscribe(this, &Ftue::HideWelcomeScreen);
}

FtueConfig& Ftue::Script() {
    return _script ? *_script : _script.emplace();
}

void Ftue::StartFtue() {
    MakeConsent();
    SetActive(LoadingScreen, false);
    SetActive(Bg, true);
    SetActive(Gdpr, true);
}

void Ftue::AgreeGdpr() {
    SetActive(Gdpr, false);
    // The match's clock runs from here, not from the scene's loading, however long the terms were read.
    _script.emplace();
    StartFakeMatch();
}

void Ftue::StartFakeMatch() {
    // Must come first: the lines below use FakeMatch, which may not have been made yet.
    MakeHints();
    StateManager& state = StateManager::Instance();
    SetActive(Bg, false);
    // Unlike the real floor page's name by one letter, so that a resume asks the server for no floor.
    FakeMatch->setObjectName("InningSubscreen");
    state.SetCurrentSubScreen(Engine::Find<SubScreen>(FakeMatch));

    // The pointer is shared with the script, not copied, so the power and floor changes of later
    // steps also alter the script's initial state.
    _floorState = Script().initialFloorState;
    _matchState = Named(Script().InitialMatchState);
    // The order is that of NextFtueStep: energy, experience, gloves, then the experience at which
    // the next level and the present one begin.
    state.FakeFtueProfile(kStartEnergy, 0, 0, kFirstLevelExperience, 0);
    state.ModifyLocalGems(kStartGems);

    SetActive(FakeMatch, true);
    OnFloorLoaded.Raise(_matchState, _floorState, false);
    SetActive(Bars, true);
}

void Ftue::HideWelcomeScreen() {
    SetActive(WelcomeScreen, false);
    SetActive(HelperItems, true);
    // The hints are matched by name, from "Step0" to "Step39" for the script's 40 steps.
    for (FtueStep& step : Script().ftueSteps)
        step.stepHelper = Engine::Find(HelperItems, QStringLiteral("Step%1").arg(step.stepNo));
    EnterStep(Script().ftueSteps.front());
}

void Ftue::EnterStep(FtueStep& step) {
    // Points into the script's vector, so the script must not be rebuilt, nor its steps added to
    // or removed, while a step is in play.
    _currentStep = &step;
    SetActive(step.stepHelper, true);
}

void Ftue::FakeSpinReceived() {
    const auto& response = _currentStep->spinResponse;
    OnSpinResponseReceived.Raise(response);
    // The hint holds the FakeSpin that catches the tap, so with it goes the means to play this
    // step again.
    Engine::Destroy(_currentStep->stepHelper);
    if (!response.has_shot())
        return;
    SetActive(HelperItems, false);
    // A scored shot shows one set of helpers, a caught one the other; the script's shot with 0
    // power is the caught one.
    SetActive(FinalShotHelpers, response.shot().score());
    SetActive(LostShotHelpers, !response.shot().score());
}

// Runs when the cards have been shown, so the totals change only after the player has seen the
// spin. `stepNo` is also the index in `steps`, which makes stepNo - 1 and stepNo + 1 the
// neighbours.
void Ftue::NextFtueStep() {
    auto& steps = Script().ftueSteps;
    const FtueStep& step = *_currentStep;
    const auto& totals = step.spinResponse.profile();
    AddPower(step);
    StateManager::Instance().FakeFtueProfile(totals.energy(), totals.experience(), totals.gloves(), step.nextLevelExp,
                                             step.lastLevelExp);
    AnalyticsUtil::analyticsEvent(QStringLiteral("completed_tutorial_step_%1").arg(step.stepNo));

    // Step 0 has no step before it to compare with. The level differs at step 14, from 1 to 2, and
    // at step 39, from 2 to 3.
    if (step.stepNo > 0 && totals.level() != steps[step.stepNo - 1].spinResponse.profile().level())
        ShowLevelUp(totals.level());
    if (step.stepNo == kFloorChangeStep) {
        _floorState->set_floor(kLastFloor);
        _floorState->set_end(FtueConfig::TimeIn(kLastFloorSeconds));
    }
    // The last step must be caught here, as steps[stepNo + 1] would lie past the end.
    if (&step == &steps.back())
        TriggerEnd();
    else
        EnterStep(steps[step.stepNo + 1]);
}

// The side's total and one owner's power rise by the same amount, which keeps the total equal to
// the owners' sum. The first prize of 100 takes the away side from 100 to 200 and the player from
// 0 to 100.
void Ftue::AddPower(const FtueStep& step) {
    if (step.addPower > 0) {
        _floorState->set_awaypower(_floorState->awaypower() + step.addPower);
        auto* player = _floorState->mutable_awayownerplayers(kPlayerSlot);
        player->set_power(player->power() + step.addPower);
        RenderFloorDelayed();
    }
    if (step.addEnemyPower > 0) {
        _floorState->set_homepower(_floorState->homepower() + step.addEnemyPower);
        // Which rival gains is left to chance; the side's total does not depend on it.
        auto* rival = _floorState->mutable_homeownerplayers(Engine::Random::Range(0, 2));
        rival->set_power(rival->power() + step.addEnemyPower);
        RenderFloorDelayed();
    }
}

void Ftue::ShowLevelUp(int level) {
    const auto& reward = StateManager::Instance().GetGameSettings().player().levelupreward();
    // The energy is part of the script's totals already.
    const auto claim = [this, gems = reward.hardcurrency()] {
        StateManager& state = StateManager::Instance();
        SetActive(HelperItems, true);
        // ModifyLocalGems is given the new total, not the gain. The sum is made in 64 bits, so
        // that it cannot overflow before Saturate takes it.
        state.ModifyLocalGems(Network::Saturate(qint64{state.GetUserProfile()->hardcurrency()} + gems));
    };
    // A tap anywhere would otherwise play the next step under the popup. NextFtueStep enters that
    // step meanwhile, and the claim reveals its hint together with this parent.
    SetActive(HelperItems, false);
    Popup::PopupManager::Instance().CreateNewLvlPopup(level, reward.hardcurrency(), reward.energy(), {},
                                                      Engine::Bind(this, claim));
}

void Ftue::TriggerEnd() {
    _floorState->set_end(FtueConfig::TimeIn(kFinalWhistleSeconds));
    RenderFloorDelayed();
    StartRoutine(Result());
}

Engine::Routine Ftue::Result() {
    SetActive(FinalShotHelpers, false);
    _floorState->set_floorid("FTUE_END");
    _floorState->set_awayscore(0);
    // A new match state with one away goal replaces the played one. It does not pass through
    // Named, so it carries the team names set in MatchAt.
    _matchState = FtueConfig::MatchAt(1);
    RenderFloorDelayed();
    co_await Engine::Seconds(kResultSeconds);
    StartRoutine(End());
}

Engine::Routine Ftue::End() {
    // The last step's level-up may still stand above the panel; the panel's time runs all the same.
    co_await Engine::NextFrame();
    // The wait ends early if the panel is destroyed, and is skipped if none is found; FinishFtue
    // is called in either case.
    const QPointer<QQuickItem> panel = Engine::TryFind(FtueOver, "Done/WindowPanel");
    SetActive(FtueOver, true);
    for (double left = kEndPanelSeconds; panel && left >= 0; left -= Engine::GameClock::DeltaTime())
        co_await Engine::NextFrame();
    StateManager::Instance().FinishFtue();
}

void Ftue::RenderFloorDelayed() const {
    OnFloorLoaded.Raise(_matchState, _floorState, true);
}

} // namespace UI::Onboarding
