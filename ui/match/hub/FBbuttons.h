#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

/// Wires the children "Group" and "Chat" to the community's pages, and "Link", where there is one, to a copy of the
/// store's address.
class FBbuttons : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
};

} // namespace UI::Match
