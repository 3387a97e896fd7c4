#pragma once

#include "ui/shell/screens/Screen.h"

namespace UI {

/// The pages that the player came from, the latest on top.
class ScreenBackStack {
public:
    struct Item {
        QPointer<Screen> screen;
        QPointer<SubScreen> subScreen;

        bool IsValid() const { return screen && subScreen && screen->SubScreenContain(subScreen); }
        bool operator==(const Item&) const = default;
    };

    Engine::Event<> OnChanged;

    /// Ignores the item that is on top already.
    void Push(const Item& item);
    /// On an empty stack, these two give the empty item, which is never valid.
    Item Peek() const { return _items.isEmpty() ? Item() : _items.last(); }
    Item PopUntilFirstValidItemOrEmpty();
    void Clear();

private:
    QList<Item> _items;
};

} // namespace UI
