#pragma once

#include "ui/match/floorlist/MatchInningTab.h"

namespace UI::Match {

/// Baseball: a finished row's background says whether the own side was the stronger.
class MatchInningTabTalsena : public UI::Match::MatchInningTab {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sprWon MEMBER sprWon)
    Q_PROPERTY(QUrl sprLost MEMBER sprLost)

public:
    void Render() override;

private:
    QUrl sprWon;
    QUrl sprLost;
};

} // namespace UI::Match
