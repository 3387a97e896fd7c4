#pragma once

#include "engine/geometry/RectTransform.h"
#include "ui/match/pitch/PitchFigure.h"

namespace UI::Match {

/// The players of a floor as figures on the pitch, home on the left. The floor screen fills it.
class PlaygroundPlayersMovement : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numberOfPairs MEMBER NumberOfPairs)
    Q_PROPERTY(QQuickItem* progressbarSeparator MEMBER _progressbarSeparator)
    Q_PROPERTY(double movementScale MEMBER _movementScale)
    Q_PROPERTY(QQmlComponent* textPrefab MEMBER _textPrefab)
    Q_PROPERTY(Engine::RectTransform* pitchBackground MEMBER _pitchBackground)
    Q_PROPERTY(double leftSideValue MEMBER _leftSideValue)
    Q_PROPERTY(double rightSideValue MEMBER _rightSideValue)
    Q_PROPERTY(bool switchPlayerColors READ SwitchPlayerColors NOTIFY switchPlayerColorsChanged)

public:
    /// The slots after the owners' are for assisting players.
    static constexpr int kOwnerSlots = 2;

    /// The screen is too wide for the pitch, which has hidden itself.
    static inline Engine::Event<> NonAvailable;
    /// True once any pitch has run its first frame.
    static inline bool ShowAsistTable = false;

    /// Figures per side.
    int NumberOfPairs = 4;
    bool isLeftSideWinning = false;

    const PitchFigure& Figure(int player, bool forHome) const;

    /// Switched, the home figures are red and the away figures blue.
    bool SwitchPlayerColors() const { return _switchPlayerColors; }
    void SetSwitchPlayerColors(bool switched);

    void SetPower(int player, bool forHome, int power, bool isCaptain, bool activate);
    /// Hides the assisting players of both sides.
    void ResetExtraPlayers();
    /// Shows the first `count` figures of a side's assisting players and hides the rest; one that stays is left as it
    /// is, so that its motion goes on.
    void ShowExtraPlayers(bool forHome, int count);
    /// Gives the ball to the stronger owner of the leading side.
    void CalculateBalls();
    /// Pops a side's gain up on its half, as the delayed render shows it.
    void PopoutPower(bool forHome, qint64 power);
    /// Takes down the gains shown and those still to come: they were another floor's.
    void ClearPopouts();

signals:
    void switchPlayerColorsChanged();

private:
    /// A popout that has been made once, shown again for every gain after the one before has finished.
    struct Popout {
        QPointer<QQuickItem> item;
        double endsAt = 0;
    };

    void Created() override;
    void FirstFrame() override;
    void EveryFrame() override;
    void Disabled() override;

    void FollowSeparator();
    void SlideBackground();
    void ShowPopout(bool forHome, qint64 power);
    QQuickItem* FreePopout();
    void EndPopouts(bool all);

    QQuickItem* _progressbarSeparator = nullptr;
    double _movementScale = 1;
    QQmlComponent* _textPrefab = nullptr;
    Engine::RectTransform* _pitchBackground = nullptr;
    double _leftSideValue = 0;
    double _rightSideValue = 0;

    Engine::RectTransform* _rt = nullptr;
    std::vector<PitchFigure> _leftPlayers;
    std::vector<PitchFigure> _rightPlayers;
    std::vector<Popout> _popouts;
    std::vector<Engine::RoutineHandle> _comingPopouts;
    PitchFigure::Colours _blue;
    PitchFigure::Colours _red;
    bool _hasBall = false;
    bool _switchPlayerColors = false;
};

} // namespace UI::Match
