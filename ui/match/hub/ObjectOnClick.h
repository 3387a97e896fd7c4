#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

/// Turns a release of the pointer on its object, which must be a `PointerArea`, into an event.
class ObjectOnClick : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Engine::Event<> onClick;

private:
    void Created() override;
};

} // namespace UI::Match
