#pragma once

#include "ui/match/board/ScoreBoard.h"

#include <array>

namespace UI::Match {

/// Baseball: a column for each of the nine floors, or in their place for each of three extra ones.
class TalsenaScoreBoard : public UI::Match::ScoreBoard {
    Q_OBJECT
    QML_ELEMENT

private:
    static constexpr int kColumns = 12;

    struct Column {
        QQuickItem* object = nullptr;
        Labels score;
    };

    void Created() override;
    void RenderProgress(const MatchState& match) override;
    void MakeRoomForBestPlayers(bool shown) override;

    std::array<Column, kColumns> _columns;
    std::string _matchInColumns;
};

} // namespace UI::Match
