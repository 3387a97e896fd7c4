#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

namespace UI::Meta {

/// Steps through the match days of one competition.
class DayStepSwitcher : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Raised when the page of that competition is shown, before its matches are fetched.
    static inline Engine::Event<Proto::Match::MatchType> RenderedFromSubScreen;
};

} // namespace UI::Meta
