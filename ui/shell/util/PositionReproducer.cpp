/*
 * Polls another rectangle every frame and writes its anchored position to this one; an axis that
 * isn't copied gets its own value back.
 */
#include "ui/shell/util/PositionReproducer.h"

namespace UI {

void PositionReproducer::Created() {
    _rt = Find<Engine::RectTransform>();
    WantEveryFrame();
}

void PositionReproducer::EveryFrame() {
    // A QPointer turns null when its target is destroyed, so the object then stays where it last
    // was.
    if (!_rectTransform)
        return;
    _rt->SetAnchoredPosition({_copyX ? _rectTransform->AnchoredX() : _rt->AnchoredX(),
                              _copyY ? _rectTransform->AnchoredY() : _rt->AnchoredY()});
}

} // namespace UI
