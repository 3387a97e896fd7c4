/*
 * Extends the common reward tab with a gold reward text, a light along the divider and a pulsing
 * badge on the last completed level. Render lets the base class draw first, because it then
 * replaces some of the colors and pictures set there.
 */
#include "ui/meta/seasonpass/DrovalineRewardTab.h"

#include "engine/async/Waits.h"
#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "ui/shell/util/RectTransformExtensions.h"

#include <cmath>
#include <numbers>

namespace UI::Meta {
namespace {

using Engine::Picture;

// The light's bottom offsets, in heights of the light.
constexpr double kLightEndsAtLevel = 0.59;
constexpr double kLightRunsOn = -2;

constexpr double kPulseStepSeconds = 1.0 / 30;
constexpr double kPulseStepAngle = std::numbers::pi / 20;
constexpr double kPulseGrowth = 0.15;

} // namespace

void DrovalineRewardTab::Render(const Reward& free, const Reward& premium, bool dark) {
    RewardTab::Render(free, premium, dark);
    Find<Picture>("Divider")->SetColor(Qt::white);
    Find<Engine::Label>("Gold/Reward")->SetText(GenerateRewardText(premium.value, premium.type, true, Qt::AlignLeft));
    Find<Picture>("Gold/Status")->SetColor(PremiumLocked ? Qt::transparent : Qt::white);
    RenderLight();

    if (Compleded() && LastCompleted) {
        Find<Picture>("Level")->SetSource(_sprReadyHighlight);
        // Restarted, not started, so that rendering again leaves a single pulse running.
        RestartRoutine(_pulse, Pulse());
    }
}

void DrovalineRewardTab::RenderLight() {
    auto* light = Find<Engine::RectTransform>("Divider/LightDivider");
    if (!Compleded())
        return RectTransformExtensions::ModifyBottom(light, 0);

    Find<Picture>("Divider/LightDivider")->SetColor(Qt::white);
    const double height = light->Size().height();
    // For a light 100 high, the last completed level gets an offset of 59, and a completed one
    // before it -200, which carries the light on past its own tab.
    RectTransformExtensions::ModifyBottom(light, height * (LastCompleted ? kLightEndsAtLevel : kLightRunsOn));
}

Engine::Routine DrovalineRewardTab::Pulse() {
    QQuickItem* level = Find("Level");
    const double restingScale = level->scale();
    // Runs until the routine is stopped. The factor moves between 1 and 1.15, starting at 1.075
    // for angle 0, and a full swing takes 40 steps, about 1.3 seconds. While the badge is hidden
    // the angle advances but the scale is left alone.
    for (double angle = 0;; angle += kPulseStepAngle) {
        if (Engine::IsShown(level))
            level->setScale(restingScale * (1 + kPulseGrowth * (std::sin(angle) + 1) / 2));
        co_await Engine::Seconds(kPulseStepSeconds);
    }
}

} // namespace UI::Meta
