#pragma once

#include "ui/match/board/ScoreBoard.h"

namespace UI::Match {

/// What the boards of the sports with a clock share: a view for each status of the match, in front of the pitch.
class TimedScoreBoard : public UI::Match::ScoreBoard {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Created() override;
    void MakeRoomForBestPlayers(bool shown) override;

    /// Shows the kick-off, the clock or the closing text; for any other status, none of them.
    void ShowStatus(const MatchState& match, Proto::Match::MatchStatus status);
    /// Says "OT" instead once the match has gone to overtime.
    void WriteMinutes(const MatchState& match, const std::optional<QString>& minutes);

    QQuickItem* _scoreNumbers = nullptr;

private:
    void RenderMatchState(const MatchState& match);

    QQuickItem* _timeCounter = nullptr;
    QQuickItem* _matchEndedText = nullptr;
    QQuickItem* _gameTime = nullptr;
    Engine::Label* _minutes = nullptr;
};

} // namespace UI::Match
