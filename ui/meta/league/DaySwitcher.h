#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// The strip of match days.
class DaySwitcher : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void RenderLeagueDays() { emit renderRequested(); }

signals:
    void renderRequested();
};

} // namespace UI::Meta
