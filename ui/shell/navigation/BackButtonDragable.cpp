#include "ui/shell/navigation/BackButtonDragable.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Button.h"

namespace UI {

void BackButtonDragable::Created() {
    // A drag is never a click, so the button need not be switched off meanwhile.
    auto* button = Find<Engine::Button>();
    button->SetDraggable(true);
    button->OnDrag.Subscribe(this, [this](const Engine::PointerEvent& drag) { Slide(drag.delta.y()); });
}

void BackButtonDragable::Slide(double distance) {
    auto* rect = Find<Engine::RectTransform>();
    const double reach = std::max(0.0, (Item()->parentItem()->height() - Item()->height()) / 2);
    rect->SetAnchoredY(std::clamp(rect->AnchoredY() + distance, -reach, reach));
}

} // namespace UI
