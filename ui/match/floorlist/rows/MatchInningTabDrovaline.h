#pragma once

#include "ui/match/floorlist/MatchInningTab.h"

namespace UI::Match {

/// Ice hockey: rows are plain blue, and an open one is lighter and iced over.
class MatchInningTabDrovaline : public UI::Match::MatchInningTab {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetInningUIActive(bool open) override;

private:
    void MirrorColours() override;
    void RenderTabBcg() override;
};

} // namespace UI::Match
