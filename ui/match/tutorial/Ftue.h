#pragma once

#include "engine/scene/Component.h"
#include "network/StateManager.h"
#include "ui/match/tutorial/FtueConfig.h"

#include <QQmlComponent>

#include <optional>

namespace UI::Onboarding {

/// A new player's first minutes in the entry scene: the consent, then a scripted match that the real floor screen and
/// spin road play without the server, and at last the way to the registration. Most players never see it, so its
/// views are made only when it starts.
class Ftue : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* loadingScreen MEMBER LoadingScreen)
    /// The backdrop and the consent, made when the tutorial starts.
    Q_PROPERTY(QQmlComponent* consentView MEMBER ConsentView)
    /// The bars, the scripted match in the bars' `frame`, and the match's hints and panels: each made a frame after the
    /// one before, or at once when the player leaves the consent sooner.
    Q_PROPERTY(QQmlComponent* barsView MEMBER BarsView)
    Q_PROPERTY(QQmlComponent* matchView MEMBER MatchView)
    Q_PROPERTY(QQmlComponent* hintsView MEMBER HintsView)

public:
    /// As `StateManager::OnFloorLoaded`.
    static inline Engine::Event<Network::MatchStatePtr, Network::FloorStatePtr, bool /*delayed*/> OnFloorLoaded;
    static inline Engine::Event<const Proto::Match::SpinResponse&> OnSpinResponseReceived;

private:
    void Created() override;
    void EveryFrame() override;

    void StartFtue();
    void MakeConsent();
    void MakeBars();
    void MakeMatch();
    void MakeHints();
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
    FtueConfig& Script();

    QQuickItem* LoadingScreen = nullptr;
    QQmlComponent* ConsentView = nullptr;
    QQmlComponent* BarsView = nullptr;
    QQmlComponent* MatchView = nullptr;
    QQmlComponent* HintsView = nullptr;
    QQuickItem* Bg = nullptr;
    QQuickItem* Gdpr = nullptr;
    QQuickItem* Bars = nullptr;
    QQuickItem* FakeMatch = nullptr;
    QQuickItem* WelcomeScreen = nullptr;
    QQuickItem* HelperItems = nullptr;
    QQuickItem* FinalShotHelpers = nullptr;
    QQuickItem* LostShotHelpers = nullptr;
    QQuickItem* FtueOver = nullptr;

    /// Made anew when the player agrees to the terms, and otherwise when first read: most players never play the
    /// tutorial.
    std::optional<FtueConfig> _script;
    FtueConfig::MatchPtr _matchState;
    FtueConfig::FloorPtr _floorState;
    FtueStep* _currentStep = nullptr;
};

} // namespace UI::Onboarding
