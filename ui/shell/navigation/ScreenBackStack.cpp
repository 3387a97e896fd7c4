/*
 * Keeps the pages in a list whose last element is the top, and raises OnChanged after each change.
 */
#include "ui/shell/navigation/ScreenBackStack.h"

namespace UI {

void ScreenBackStack::Push(const Item& item) {
    if (item == Peek())
        return;
    _items.append(item);
    OnChanged.Raise();
}

ScreenBackStack::Item ScreenBackStack::PopUntilFirstValidItemOrEmpty() {
    while (!_items.isEmpty()) {
        Item item = _items.takeLast();
        // Raised for each item taken, so listeners also hear of the invalid ones being dropped.
        OnChanged.Raise();
        if (item.IsValid())
            return item;
    }
    return {};
}

void ScreenBackStack::Clear() {
    _items.clear();
    OnChanged.Raise();
}

} // namespace UI
