/*
 * Shows and hides a page through its canvas group, and announces a showing in two steps, the first
 * under the overlay and the second after it.
 */
#include "ui/shell/screens/SubScreen.h"

#include "engine/widgets/RasterItem.h"
#include "ui/shell/loading/LoadingScreenView.h"

#include <QScopeGuard>

namespace UI {

void SubScreen::FirstFrame() {
    if (paintedAhead)
        Engine::RasterItem::PaintAhead(Item());
}

void SubScreen::Show(LoadingScreenView* overlay) {
    if (overlay)
        overlay->Show();
    {
        // The block's end lowers the overlay before the second event; a throwing handler lowers it
        // too, but skips that event.
        const auto unblock = qScopeGuard([overlay] {
            if (overlay)
                overlay->Hide();
        });
        Find<Engine::CanvasGroup>()->Show();
        OnSubScreenShow.Raise(this);
    }
    OnSubScreenShownSuccessfully.Raise(this);
}

void SubScreen::Hide() {
    Find<Engine::CanvasGroup>()->Hide();
}

} // namespace UI
