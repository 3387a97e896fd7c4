#pragma once

#include "ui/match/board/TimedScoreBoard.h"

namespace UI::Match {

/// Ice hockey: three periods of three floors, each counted down from 20 minutes.
class DrovalineScoreBoard : public UI::Match::TimedScoreBoard {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
    void RenderProgress(const MatchState& match) override;
    void MakeRoomForBestPlayers(bool shown) override;

    /// `passOn` is the floor whose result is being held back.
    void renderMatchTimeIngame(const MatchState& match, int passOn);

    QQuickItem* _scoreNumbersLive = nullptr;
    QQuickItem* _backPlateLive = nullptr;
    Engine::Label* _periodScores = nullptr;
    Labels _liveScore;
};

} // namespace UI::Match
