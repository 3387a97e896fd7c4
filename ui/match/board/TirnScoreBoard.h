#pragma once

#include "ui/match/board/TimedScoreBoard.h"

namespace UI::Match {

/// Football: the match's length is shown as 90 minutes.
class TirnScoreBoard : public UI::Match::TimedScoreBoard {
    Q_OBJECT
    QML_ELEMENT

private:
    void RenderProgress(const MatchState& match) override;
    std::optional<QString> MinutesPlayed(const MatchState& match) const;
};

} // namespace UI::Match
