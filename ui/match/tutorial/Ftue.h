#pragma once

#include "engine/scene/Component.h"
#include "network/StateManager.h"
#include "ui/match/tutorial/FtueConfig.h"

namespace UI::Onboarding {

/// A new player's first minutes in the entry scene: the consent, then a scripted match that the real floor screen and
/// spin road play without the server, and at last the way to the registration.
class Ftue : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* bg MEMBER Bg)
    Q_PROPERTY(QQuickItem* loadingScreen MEMBER LoadingScreen)
    Q_PROPERTY(QQuickItem* gdpr MEMBER Gdpr)
    Q_PROPERTY(QQuickItem* bars MEMBER Bars)
    Q_PROPERTY(QQuickItem* fakeMatch MEMBER FakeMatch)

public:
    /// As `StateManager::OnFloorLoaded`.
    static inline Engine::Event<Network::MatchStatePtr, Network::FloorStatePtr, bool /*delayed*/> OnFloorLoaded;
    static inline Engine::Event<const Proto::Match::SpinResponse&> OnSpinResponseReceived;

private:
    void Created() override;
    void FirstFrame() override;
    void EveryFrame() override;

    void StartFtue();
    void AgreeGdpr();
    void StartFakeMatch();
    void HideWelcomeScreen();
    void FakeSpinReceived();
    void NextFtueStep();
    void AddPower(const FtueStep& step);
    void ShowLevelUp(int level);
    void EnterStep(FtueStep& step);
    void TriggerEnd();
    Engine::Routine Result();
    Engine::Routine End();
    void RenderFloorDelayed() const;

    QQuickItem* Bg = nullptr;
    QQuickItem* LoadingScreen = nullptr;
    QQuickItem* Gdpr = nullptr;
    QQuickItem* Bars = nullptr;
    QQuickItem* FakeMatch = nullptr;
    QQuickItem* WelcomeScreen = nullptr;
    QQuickItem* HelperItems = nullptr;
    QQuickItem* FinalShotHelpers = nullptr;
    QQuickItem* LostShotHelpers = nullptr;
    QQuickItem* FtueOver = nullptr;

    FtueConfig _script;
    FtueConfig::MatchPtr _matchState;
    FtueConfig::FloorPtr _floorState;
    FtueStep* _currentStep = nullptr;
};

} // namespace UI::Onboarding
