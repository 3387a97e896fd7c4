/*
 * Gathers the pages below it once, at creation, and sets its canvas group at each showing by
 * whether the shown page is among them.
 */
#include "ui/shell/screens/SubScreensHolder.h"

#include "engine/geometry/CanvasGroup.h"

namespace UI {

void SubScreensHolder::Created() {
    _subscreens = Engine::FindAllInChildren<SubScreen>(Item());
    SubScreen::OnSubScreenShow.Subscribe(this, &SubScreensHolder::OnSubscreenShown);
}

void SubScreensHolder::OnSubscreenShown(SubScreen* shown) {
    Find<Engine::CanvasGroup>()->SetShown(_subscreens.contains(shown));
}

} // namespace UI
