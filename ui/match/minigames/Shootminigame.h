#pragma once

#include "proto/Messages.h"
#include "ui/match/minigames/Minigame.h"
#include "ui/shell/widgets/flags/FlagController.h"

#include <array>

namespace Engine {
class Picture;
}

namespace UI::Match {

/// After a triple Shoot the player picks one of three zones and sees the shot scored or caught. The server has
/// decided which; nothing is sent.
class Shootminigame : public UI::Match::Minigame {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sprBall MEMBER _sprBall)
    Q_PROPERTY(QUrl sprShootGlove MEMBER _sprShootGlove)
    Q_PROPERTY(QUrl sprShootGloveBall MEMBER _sprShootGloveBall)
    /// Larger gloves, with `sprShootGloveBall` laid on the one that catches as a `puckTemplate`.
    Q_PROPERTY(bool useFailSpriteWithGlove MEMBER _useFailSpriteWithGlove)
    Q_PROPERTY(QQmlComponent* puckTemplate MEMBER _puckTemplate)
    /// Each zone's pulse: the seconds before it, the seconds it takes, and its growth in percent.
    Q_PROPERTY(double animSpace MEMBER _animSpace)
    Q_PROPERTY(double animTime MEMBER _animTime)
    Q_PROPERTY(int sizeIncrease MEMBER _sizeIncrease)
    /// The ball that waits to be shot, and the controls that are hidden meanwhile. Each may be absent.
    Q_PROPERTY(QQuickItem* ball MEMBER _ball)
    Q_PROPERTY(QQuickItem* emojiButton MEMBER _emojiButton)
    Q_PROPERTY(QQuickItem* backButton MEMBER _backButton)
    /// `fcAway` stands on the left tab and `fcHome` on the right one.
    Q_PROPERTY(UI::FlagController* fcHome MEMBER _fcHome)
    Q_PROPERTY(UI::FlagController* fcAway MEMBER _fcAway)

public:
    /// Half a second after the player has picked a zone.
    static inline Engine::Event<> OnShootAttempt;

    void SetSpinShot(const Proto::Match::SpinShot& shot) { _spinShot = shot; }
    void StartShootMinigame();
    /// `zone` is 1 to 3. Only the first pick of a shot counts.
    void OnZoneButtonClick(int zone);

signals:
    /// Cues for the template's flourishes.
    void started(bool shooterOnLeft);
    void shotTaken(int zone);
    void shotDecided(bool scored);

private:
    static constexpr int kZoneCount = 3;
    static constexpr int kAllZones = 0;
    using ZoneSprites = std::array<QUrl, kZoneCount>;

    struct Zone {
        QQuickItem* button = nullptr;
        Engine::Picture* image = nullptr;
        QQuickItem* shape = nullptr;
    };

    void Created() override;

    void SetShootMinigameActive(bool isTrue, int zone);
    void RenderSides();
    void SetComment(const QString& term) const;
    Engine::Routine PulseZones();
    Engine::Routine PlayShot(int picked);
    ZoneSprites PlaceGloves(int picked, const QUrl& inPickedZone, qint64 gloves);
    QUrl RandomGloveGenerator(const QUrl& sprToGenerate);
    void SetButtonSprites(const ZoneSprites& sprites, std::optional<int> lostSprite = {});
    void EndShootMinigame();
    void ClearMinigame();

    Proto::Match::SpinShot _spinShot;
    bool _shootCanClick = true;
    qint64 _gloves = 0;
    qint64 _glovesReaming = 0;
    int _emptyTabs = 0;

    std::array<Zone, kZoneCount> _zones;
    ZoneSprites _sprShootTargets;
    QUrl _sprWhiteBall;
    QUrl _sprWhiteGlow;
    double _startSize = 0;
    QPointer<QQuickItem> _puck;

    QUrl _sprBall;
    QUrl _sprShootGlove;
    QUrl _sprShootGloveBall;
    bool _useFailSpriteWithGlove = false;
    QQmlComponent* _puckTemplate = nullptr;
    double _animSpace = 0;
    double _animTime = 0;
    int _sizeIncrease = 0;
    QQuickItem* _ball = nullptr;
    QQuickItem* _emojiButton = nullptr;
    QQuickItem* _backButton = nullptr;
    FlagController* _fcHome = nullptr;
    FlagController* _fcAway = nullptr;
};

} // namespace UI::Match
