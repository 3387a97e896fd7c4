#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Fits its object's `RectTransform` to the part of the screen that is free of notches, once.
class SafeAreaForNotchedPhones : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The safe area's corners, as fractions of the screen from its bottom-left corner.
    static QPointF GetSafeAreaAnchorMin();
    static QPointF GetSafeAreaAnchorMax();

private:
    void Created() override;
};

} // namespace UI
