#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

/// Leads from the emoji offer to the season pass, as the hub's ticket does.
class EmojiOfferButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

    void Created() override;
};

} // namespace UI::Match
