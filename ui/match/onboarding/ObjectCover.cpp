/*
 * Keeps the item it found until that is destroyed or inactive, and only then searches by name
 * again, so most frames cost no search.
 */
#include "ui/match/onboarding/ObjectCover.h"

namespace UI::Onboarding {

void ObjectCover::AfterFrame() {
    if (!_target || !Engine::IsActive(_target))
        _target = Engine::FindByName(_targetName);
    if (_target) {
        const QRectF area = _target->mapRectToItem(Item()->parentItem(), _target->boundingRect());
        Item()->setPosition(area.topLeft());
        Item()->setSize(area.size());
    }
    // The exchange returns the previous value, so the signal goes out only when covering flips.
    if (std::exchange(_covering, !_target.isNull()) == _target.isNull())
        emit coveringChanged();
}

} // namespace UI::Onboarding
