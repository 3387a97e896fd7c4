#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

class Chat : public Engine::Component {
public:
    /// Set whenever the chat page is opened: the next render marks every message as read.
    static inline bool TimeToReset = true;
};

} // namespace UI::Meta
