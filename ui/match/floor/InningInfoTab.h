#pragma once

#include "engine/scene/Component.h"
#include "ui/match/floor/PlayerLine.h"
#include "ui/match/floorlist/MatchPair.h"

#include <QDateTime>
#include <QUrl>

#include <optional>

namespace Engine {
class Picture;
class RectTransform;
} // namespace Engine
namespace UI::AnimatedText {
class AnimatingText;
}

namespace UI {
class FlagController;
}

namespace UI::Match {

class AssistTable;
class BetControls;
class EmojiPicker;
class PowerBar;
class PlaygroundPlayersMovement;

/// The live view of one floor of a match. Home is on the left, and the own team is blue. It asks the server for
/// nothing.
class InningInfoTab : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl blueCTSBG MEMBER _blueCTSBG)
    Q_PROPERTY(QUrl redCTSBG MEMBER _redCTSBG)
    /// The players panel of an own team that is at home, and of one that is away.
    Q_PROPERTY(QUrl hourglass MEMBER _hourglass)
    Q_PROPERTY(QUrl hourGlassRevert MEMBER _hourGlassRevert)

public:
    using MatchPtr = std::shared_ptr<const Proto::Match::SubscriptionMatchState>;
    using FloorPtr = std::shared_ptr<const Proto::Match::SubscriptionFloorState>;

    /// A minigame has ended.
    static inline Engine::Event<> OnSpinResumeEvent;

    /// False while a news banner has yet to tell a result.
    bool FinalScoreAllowed = true;
    /// The signed-in player is an owner or an assisting player of the shown floor.
    bool isPlayerOnField = false;
    bool myTeamIsHome = true;
    /// The floor powers of the home and the away side.
    Engine::Label* Power = nullptr;
    Engine::Label* PowerEnemy = nullptr;

    /// A delayed render draws two seconds later, whatever floor is stored by then. Without a floor the screen stays as
    /// it is. A change to the stored floor's end shows without a render.
    void Render(MatchPtr currentMatch, FloorPtr currentFloor, bool delayedRender);
    /// Null before the first render. Valid until the next.
    const Proto::Match::SubscriptionFloorState* getRendererFloor() const { return _floor.get(); }

    void ResumeSpinning();
    void SetActiveAsistHideButton(bool isTrue);
    bool DoesPlayerHaveAnyPower() const;

private:
    /// The widgets that each team has.
    struct Side {
        QQuickItem* name = nullptr;
        Engine::Label* nameText = nullptr;
        QQuickItem* flag = nullptr;
        FlagController* flagPicture = nullptr;
        Engine::Label* online = nullptr;
        QQuickItem* stadiumBonus = nullptr;
        AssistTable* assistTable = nullptr;
        std::vector<PlayerLine> ownerTabs;
        std::vector<Engine::Picture*> powerBackgrounds;
    };
    struct SideLook {
        QUrl powerBackground;
        QUrl assistTable;
    };

    void Created() override;
    void EveryFrame() override;

    void FindSide(bool home);
    SideLook LookOf(bool home) const;

    void PopOutGains(const Proto::Match::SubscriptionFloorState& next);
    void AnnounceResults();
    void ShowLiveStrip(const Proto::Match::SubscriptionFloorState& floor, const QDateTime& end);
    Engine::Routine RenderRoutine(bool delayed);
    void RenderTeam(bool home);
    void RenderLead();
    void PlacePlayersPanel();
    void RenderMatchScore();
    void RenderOwners(bool home);
    void RenderAssists(bool home);
    void RenderFigure(int slot, bool home, const Proto::Match::FloorPlayerState& player);
    void RenderExperienceBonus();

    const std::optional<QDateTime>& FloorEnd();
    void RenderCountdown(double timeRemaining);
    void ShowCountdown(double timeRemaining);
    bool IsTutorialFloor() const;
    bool HomeLeads() const { return _floor->awaypower() < _floor->homepower(); }
    const Proto::Match::MatchTeam& Team(bool home) const { return home ? _match->hometeam() : _match->awayteam(); }

    void HideAsistPlayersClick(QQuickItem* arrow);
    void InningInfoTab_onClick(bool home);

    QUrl _blueCTSBG;
    QUrl _redCTSBG;
    QUrl _hourglass;
    QUrl _hourGlassRevert;

    BetControls* _betControls = nullptr;
    EmojiPicker* _emojiPicker = nullptr;
    PlaygroundPlayersMovement* _pitch = nullptr;
    AnimatedText::AnimatingText* _liveText = nullptr;
    Util::MatchPair<Side> _sides;
    SideLook _ownLook;
    SideLook _enemyLook;
    Engine::Picture* _chanceToScore = nullptr;
    Engine::Picture* _playersBg = nullptr;
    Engine::Label* _timerText = nullptr;
    Engine::Label* _floorText = nullptr;
    Engine::Label* _scoreText = nullptr;
    Engine::Label* _bonusText = nullptr;
    PowerBar* _powerBar = nullptr;
    QQuickItem* _assistSwitch = nullptr;

    MatchPtr _match;
    FloorPtr _floor;
    std::optional<std::string> _parsedEndText;
    std::optional<QDateTime> _parsedEnd;
    /// What decides the clock's text, and the text shown for it.
    struct Countdown {
        QString language;
        bool inMinutes = false;
        qint64 seconds = 0;
        bool operator==(const Countdown&) const = default;
    };
    std::optional<std::pair<Countdown, QString>> _countdown;
    bool _gameIsDone = false;
    bool _immediateRender = true;
    bool _liveMatchPlayable = false;
    bool _assistPlayersAreShowed = true;
};

} // namespace UI::Match
