#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Match {

/// Selects its row's floor on a tap.
class InningButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Engine::Event<SubScreen*, QString /*floorId*/> OnInningClicked;

    SubScreen* boundSubScreen = nullptr;
    QString inningId;

private:
    void Created() override;
};

} // namespace UI::Match
