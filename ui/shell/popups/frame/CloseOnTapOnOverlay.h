#pragma once

#include "engine/scene/Component.h"

namespace UI::Popup {

/// On a popup's root: a tap on the dim closes the popup while it is on top.
class CloseOnTapOnOverlay : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Fades the popup out first, with the SetAlphaAndFlowAnim on the same object.
    Q_PROPERTY(bool withAnimation MEMBER WithAnimation)

public:
    bool WithAnimation = true;

private:
    void Created() override;
    void Close();
};

} // namespace UI::Popup
