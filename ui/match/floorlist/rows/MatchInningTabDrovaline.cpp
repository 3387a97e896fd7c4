/*
 * Paints a row in one flat colour without a sprite: the row's parity picks the blue, and an open
 * row gets a lighter shade and its ice.
 */
#include "ui/match/floorlist/rows/MatchInningTabDrovaline.h"

#include "engine/widgets/Picture.h"

namespace UI::Match {
namespace {

constexpr QColor kEvenColor{69, 109, 136, 235};
constexpr QColor kOddColor{43, 59, 89, 235};
constexpr float kOpenLift = 0.05F;

} // namespace

void MatchInningTabDrovaline::SetInningUIActive(bool open) {
    MatchInningTab::SetInningUIActive(open);
    Engine::SetActive(Find("InningButton/Ice"), open);
    // The colour depends on InningUIActive(), so the repaint follows the base call.
    RenderTabBcg();
}

void MatchInningTabDrovaline::MirrorColours() {
    MatchInningTab::MirrorColours();
    _PowerBcg.Home->setRotation(0);
    _PowerBcg.Away->setRotation(0);
}

void MatchInningTabDrovaline::RenderTabBcg() {
    const QColor base = _isEven ? kEvenColor : kOddColor;
    const float lift = InningUIActive() ? kOpenLift : 0;
    // Opening lifts red 69 of an even row to about 82; the highest colour channel, 136, ends near
    // 0.58, so none passes 1.
    SetBackground({}, QColor::fromRgbF(base.redF() + lift, base.greenF() + lift, base.blueF() + lift, base.alphaF()));
}

} // namespace UI::Match
