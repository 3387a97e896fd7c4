/*
 * Raises onClick when the pointer is released over its area's handling, unless that release was
 * cancelled.
 */
#include "ui/match/hub/ObjectOnClick.h"

#include "engine/widgets/PointerArea.h"

namespace UI::Match {

void ObjectOnClick::Created() {
    Find<Engine::PointerArea>()->OnPointerUp.Subscribe(this, [this](const Engine::PointerEvent& release) {
        if (!release.cancelled)
            onClick.Raise();
    });
}

} // namespace UI::Match
