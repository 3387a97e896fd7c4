/*
 * Draws how a floor's power is split. Created finds the moving parts and notes where the light
 * rests; Render then picks the variant for the own team's side, moves the fill and the light to
 * the away share, and sets the glows.
 */
#include "ui/match/floor/PowerBar.h"

#include "engine/geometry/RectTransform.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Picture.h"

namespace UI::Match {
namespace {

constexpr float kAwayFarBehind = 0.2F;
constexpr float kHomeFarBehind = 0.8F;

const Engine::TweenOptions kFillMotion{.seconds = 0.75, .delay = 0.5};
const Engine::TweenOptions kMarkerMotion{.seconds = 0.5, .delay = 0.5};
// Done after 0.2 seconds, where the fill otherwise takes 1.25 and the light 1.
const Engine::TweenOptions kImmediateMotion{.seconds = 0.1, .delay = 0.1};

} // namespace

void PowerBar::Created() {
    _progressEnemy = Find<Engine::Picture>("ProgressEnemy");
    _light = Find<Engine::RectTransform>("Light");
    // Read before a render moves the light, as each target is counted from this resting place.
    _progressBarLightX = _light->AnchoredX();
}

void PowerBar::Render(float progress, bool myTeamIsHome, bool immediate) {
    Engine::SetActive(_blueVariantPr, myTeamIsHome);
    Engine::SetActive(_redVariantPr, !myTeamIsHome);

    const double awayShare = progress;
    const double width = _progressEnemy->width();
    // With a share of 0.25 and a width of 400, the light goes 300 right of its resting place, or
    // 100 left of the mirrored one.
    const double markerX =
        myTeamIsHome ? _progressBarLightX + (1 - awayShare) * width : -_progressBarLightX - awayShare * width;
    _progressEnemy->SetFillOrigin(myTeamIsHome ? Engine::Picture::FromRight : Engine::Picture::FromLeft);
    Engine::Tweens::Property(_progressEnemy, "fillAmount", myTeamIsHome ? awayShare : 1 - awayShare,
                             immediate ? kImmediateMotion : kFillMotion);
    Engine::Tweens::Property(_light, "anchoredX", markerX, immediate ? kImmediateMotion : kMarkerMotion);

    RenderGlows(progress, myTeamIsHome);
}

void PowerBar::RenderGlows(float progress, bool myTeamIsHome) {
    // At 0.85 the home side has 0.15 left and glows; between the two limits neither side does.
    const bool homeGlows = progress >= kHomeFarBehind;
    const bool awayGlows = progress <= kAwayFarBehind;
    Engine::SetActive(_glowBlueLeft, homeGlows && myTeamIsHome);
    Engine::SetActive(_glowRedLeft, homeGlows && !myTeamIsHome);
    Engine::SetActive(_glowRedRight, awayGlows && myTeamIsHome);
    Engine::SetActive(_glowBlueRight, awayGlows && !myTeamIsHome);
}

} // namespace UI::Match
