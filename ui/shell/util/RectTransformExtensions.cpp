/*
 * Turns an anchor preset into a pair of points and tweens a rectangle to them, and sets single
 * edge margins through the rectangle's offsets. SetAnchor looks the preset up, then starts three
 * tweens with the same duration and easing, so that anchors and position move together. The Modify
 * functions each replace one coordinate of an offset and put the other back as read, which leaves
 * the neighbouring edge's margin alone.
 */
#include "ui/shell/util/RectTransformExtensions.h"

#include "engine/geometry/RectTransform.h"

namespace UI::RectTransformExtensions {
namespace {

struct Anchors {
    QPointF minimum;
    QPointF maximum;
};

Anchors AnchorsOf(AnchorPresets preset) {
    using enum AnchorPresets;
    // Points are fractions of the parent, with y counted from the bottom, so {0, 1} is the top
    // left corner. Equal points pin the rectangle to one spot; where they differ it stretches:
    // HorStretchTop runs from {0, 1} to {1, 1}, the full width along the top edge.
    static const std::map<AnchorPresets, Anchors> presets{
        {TopLeft, {{0, 1}, {0, 1}}},
        {TopCenter, {{0.5, 1}, {0.5, 1}}},
        {TopRight, {{1, 1}, {1, 1}}},
        {MiddleLeft, {{0, 0.5}, {0, 0.5}}},
        {MiddleCenter, {{0.5, 0.5}, {0.5, 0.5}}},
        {MiddleRight, {{1, 0.5}, {1, 0.5}}},
        {BottomLeft, {{0, 0}, {0, 0}}},
        {BottonCenter, {{0.5, 0}, {0.5, 0}}},
        {BottomRight, {{1, 0}, {1, 0}}},
        {VertStretchLeft, {{0, 0}, {0, 1}}},
        {VertStretchRight, {{1, 0}, {1, 1}}},
        {VertStretchCenter, {{0.5, 0}, {0.5, 1}}},
        {HorStretchTop, {{0, 1}, {1, 1}}},
        {HorStretchMiddle, {{0, 0.5}, {1, 0.5}}},
        {HorStretchBottom, {{0, 0}, {1, 0}}},
        {StretchAll, {{0, 0}, {1, 1}}},
    };
    const auto found = presets.find(preset);
    // A preset without an entry gets default points, both {0, 0}, the same as BottomLeft.
    return found == presets.end() ? Anchors{} : found->second;
}

} // namespace

Engine::Tween SetAnchor(Engine::RectTransform* rect, AnchorPresets preset, double offsetX, double offsetY,
                        double duration, QEasingCurve::Type ease) {
    const Anchors anchors = AnchorsOf(preset);
    const Engine::TweenOptions options{.seconds = duration, .ease = ease};
    Engine::Tweens::Property(rect, "anchorMin", anchors.minimum, options);
    Engine::Tweens::Property(rect, "anchorMax", anchors.maximum, options);
    return Engine::Tweens::Property(rect, "anchoredPosition", QPointF(offsetX, offsetY), options);
}

void ModifyLeft(Engine::RectTransform* rect, double left) {
    rect->SetOffsetMin({left, rect->OffsetMin().y()});
}

void ModifyRight(Engine::RectTransform* rect, double right) {
    // The offset grows to the right but the margin grows inwards, hence the sign: a margin of 20
    // becomes an x of -20.
    rect->SetOffsetMax({-right, rect->OffsetMax().y()});
}

void ModifyTop(Engine::RectTransform* rect, double top) {
    rect->SetOffsetMax({rect->OffsetMax().x(), -top});
}

void ModifyBottom(Engine::RectTransform* rect, double bottom) {
    rect->SetOffsetMin({rect->OffsetMin().x(), bottom});
}

} // namespace UI::RectTransformExtensions
