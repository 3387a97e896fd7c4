#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// Looks for teams by name; without a name, it brings the suggestions back.
class SearchBar : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
    void SearchTeam();
};

} // namespace UI::Meta
