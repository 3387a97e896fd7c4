#pragma once

#include "engine/motion/Animator.h"
#include "proto/Messages.h"

namespace UI::Meta {

class StadiumFacilityInfo;

/// The card of one facility, on which the captain builds the next level and speeds a construction up. Its looks are
/// the template's, chosen through the parameters of two animators. A request changes nothing until the team refreshes.
class StadiumFacility : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Animator* statusAnimator MEMBER _statusAnimator)
    Q_PROPERTY(Engine::Animator* progressStatusAnimator MEMBER _progressStatusAnimator)
    Q_PROPERTY(QString notAuthorizedKey MEMBER _notAuthorizedKey)
    Q_PROPERTY(QString simultaneousConstructionForbiddenKey MEMBER _simultaneousConstructionForbiddenKey)

public:
    /// "1:05:09"; the hours grow beyond 24.
    static QString FormatRemainingTime(double seconds);

    /// `info` outlives the card.
    void Init(const StadiumFacilityInfo& info);
    void Render();

    /// The template calls it when the info panel has faded out.
    Q_INVOKABLE void hideInfoStatus();

private:
    void Created() override;
    void SetText(const char* path, const QString& text);
    void RenderNames();
    void RenderInNewLanguage();
    void RenderValues();
    void RenderStatus();
    void ResetAnimations();
    QString GenerateBuildTimeText() const;

    Engine::Routine CountDown();
    void UpdateRemainingConstructionTime();
    void UpdateSpeedUpCost();

    void StartConstructionRequested();
    void ConstructionCancellationRequested();
    void ConstructionConfirmationRequested();
    void ConstructionSpeedUpRequested();
    void SpeedUpCancellationRequested();
    void SpeedUpConfirmationRequested();
    void ShowInfoRequested();
    void HideInfoRequested();

    /// Both tell the player why they fail.
    bool CheckPermissions() const;
    bool CheckConstructionRestrictions() const;

    Engine::Animator* _statusAnimator = nullptr;
    Engine::Animator* _progressStatusAnimator = nullptr;
    QString _notAuthorizedKey;
    QString _simultaneousConstructionForbiddenKey;

    const StadiumFacilityInfo* _info = nullptr;
    Proto::Team::StadiumFacilityStatus _facilityStatus = Proto::Team::STADIUM_FACILITY_STATUS_DEFAULT;
    Engine::RoutineHandle _countdown;
    bool _hasSufficientFundsToConstructNextLevel = false;
};

} // namespace UI::Meta
