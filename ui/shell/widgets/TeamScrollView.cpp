/*
 * Makes its pointer area draggable and adds each drag event's vertical delta to the viewport's
 * contentY: 100 and a delta of 5 give 105.
 */
#include "ui/shell/widgets/TeamScrollView.h"

#include "engine/widgets/PointerArea.h"

namespace UI {

void TeamScrollView::Created() {
    auto* area = Find<Engine::PointerArea>();
    area->SetDraggable(true);
    area->OnDrag.Subscribe(this, [this](const Engine::PointerEvent& drag) {
        Viewport()->setProperty("contentY", Viewport()->property("contentY").toDouble() + drag.delta.y());
    });
}

} // namespace UI
