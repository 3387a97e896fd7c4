#pragma once

#include "ui/match/floorlist/MatchInningTab.h"

namespace UI::Match {

/// Football: every row is a strip of grass, finished or not.
class MatchInningTabTirn : public UI::Match::MatchInningTab {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetInningUIActive(bool open) override;

private:
    void MirrorColours() override;
};

} // namespace UI::Match
