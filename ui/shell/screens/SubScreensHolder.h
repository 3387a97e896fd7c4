#pragma once

#include "ui/shell/screens/SubScreen.h"

namespace UI {

/// Keeps its object visible only while one of the pages below it is the last one shown.
class SubScreensHolder : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
    void OnSubscreenShown(SubScreen* shown);

    QList<SubScreen*> _subscreens;
};

} // namespace UI
