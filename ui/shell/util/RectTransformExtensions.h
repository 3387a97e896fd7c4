#pragma once

#include "engine/motion/Tween.h"

namespace Engine {
class RectTransform;
}

namespace UI {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

namespace RectTransformExtensions {

/// Tweens the anchors to a preset and the anchored position to the offset, and returns the position's tween.
Engine::Tween SetAnchor(Engine::RectTransform* rect, AnchorPresets preset, double offsetX, double offsetY,
                        double duration, QEasingCurve::Type ease);

/// Each sets one edge's margin, measured inwards from its anchor.
void ModifyLeft(Engine::RectTransform* rect, double left);
void ModifyRight(Engine::RectTransform* rect, double right);
void ModifyTop(Engine::RectTransform* rect, double top);
void ModifyBottom(Engine::RectTransform* rect, double bottom);

} // namespace RectTransformExtensions
} // namespace UI
