/*
 * Passes clicks on as OnBackClicked and follows the top of the back stack.
 */
#include "ui/shell/navigation/BackButtonToLastSubScreen.h"

#include "engine/widgets/Button.h"

namespace UI {

void BackButtonToLastSubScreen::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [] { OnBackClicked.Raise(); });
    OnTopBackItemChanged.Subscribe(this, &BackButtonToLastSubScreen::Apply);
    // Catches up with a top that was set before this button existed.
    Apply(LastBackItem);
}

} // namespace UI
