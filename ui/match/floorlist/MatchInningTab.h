#pragma once

#include "engine/scene/Component.h"
#include "network/StateManager.h"
#include "ui/match/floorlist/FloorTimes.h"
#include "ui/match/floorlist/MatchPair.h"
#include "ui/match/floorlist/OwnerPlayersList.h"
#include "ui/shell/screens/SubScreen.h"

#include <QColor>

namespace Engine {
class Label;
class Picture;
} // namespace Engine

namespace UI::Match {

class InningInfoTab;

/// One floor in the floor list. It is active until the floor's result has been announced, and finished from then on.
/// The template draws `backgroundSprite`, or without one `backgroundColor`, on "InningButton".
class MatchInningTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sprActiveDark MEMBER sprActiveDark)
    Q_PROPERTY(QUrl sprActiveLight MEMBER sprActiveLight)
    Q_PROPERTY(QUrl sprPlayerIconDisabled MEMBER sprPlayerIconDisabled)
    Q_PROPERTY(QUrl sprGrayPower MEMBER sprGrayPower)
    Q_PROPERTY(QColor clrAllyTeamTint MEMBER clrAllyTeamTint)
    Q_PROPERTY(QColor clrEnemyTeamTint MEMBER clrEnemyTeamTint)
    Q_PROPERTY(QColor clrInactiveTint MEMBER clrInactiveTint)
    Q_PROPERTY(QUrl backgroundSprite MEMBER _backgroundSprite NOTIFY backgroundChanged)
    Q_PROPERTY(QColor backgroundColor MEMBER _backgroundColor NOTIFY backgroundChanged)

public:
    /// Asks for the floor page.
    static inline Engine::Event<SubScreen*> OnFloorOpen;

    static constexpr double FLOOR_DURATION_TOLERANCY = 1.0;
    static constexpr QSizeF ActiveInningSize{1080, 290};
    static constexpr QSizeF DisabledInningSize{1080, 280};

    Network::FloorStatePtr floor;
    Network::MatchStatePtr match;

    /// Only the first call counts. Throws when the floor's times do not parse.
    void InitFloor(const Network::FloorStatePtr& floorState, const Network::MatchStatePtr& matchState);
    virtual void Render();

    /// An open row is taller and shows its timer; a tap on it leads to the floor page.
    bool InningUIActive() const { return _inningUIActive; }
    virtual void SetInningUIActive(bool open);

    const FloorTimes& Times() const { return _times; }
    bool IsAnnouncing() const;
    /// Whether a new row for its floor in that state of the match would be the same as this one.
    bool IsCurrentIn(const Proto::Match::SubscriptionMatchState& state) const;

signals:
    void backgroundChanged();

protected:
    using Pictures = Util::MatchPair<Engine::Picture*>;
    using Labels = Util::MatchPair<Engine::Label*>;

    void Created() override;

    /// The template has the own team on the left; this gives the own colours to the right.
    virtual void MirrorColours();
    virtual void RenderTabBcg();
    void SetBackground(const QUrl& sprite, const QColor& color = Qt::white);
    static void SwapSprites(const Pictures& pictures);

    QUrl sprActiveDark;
    QUrl sprActiveLight;
    QUrl sprPlayerIconDisabled;
    QUrl sprGrayPower;
    QColor clrAllyTeamTint;
    QColor clrEnemyTeamTint;
    QColor clrInactiveTint;
    bool _isActive = false;
    bool _isEven = false;
    bool _myTeamIsHome = true;
    Pictures imgPowerIcon;
    Pictures _PowerBcg;
    Pictures _PlayerScored;

private:
    template <class T>
    Util::MatchPair<T*> FindPair(const QString& home, const QString& away) const {
        return {Find<T>(home), Find<T>(away)};
    }

    void OnClick(SubScreen* subScreen, const QString& floorId);
    Engine::Routine WaitForStart();
    void CheckForLiveTextStrip();
    void EndAnnouncement();
    void CheckInningUIState();
    void RenderTabSize();
    void RenderOwners(bool home);
    void RenderOneScorer(bool home);
    void RenderOnePowerFinished(bool home);
    void RenderProgressBar();
    bool AwaitsResult() const;
    bool AwaitsKickOff() const;
    int Power(bool home) const;
    bool IsWinning(bool home) const;

    FloorTimes _times;
    bool _inningUIActive = false;
    QUrl _backgroundSprite;
    QColor _backgroundColor;
    Pictures imgPlayerIcon;
    Pictures _PowerBcg2;
    Labels txtPower;
    Labels txtName;
    Labels txtFinalPower;
    Labels txtFinalOwnerPower;
    Util::MatchPair<QQuickItem*> _Power;
    Util::MatchPair<OwnerPlayersList> _ownerPlayers;
    Engine::Picture* _ProgressBar = nullptr;
    QQuickItem* _TextStrip = nullptr;
    double ProgressBarLightX = 0;
    InningInfoTab* _iit = nullptr;
};

} // namespace UI::Match
