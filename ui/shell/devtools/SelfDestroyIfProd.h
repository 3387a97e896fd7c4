#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Removes its object from normal play.
class SelfDestroyIfProd : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whether developer mode keeps the object too; a developer build always does.
    Q_PROPERTY(bool developerModeEnabled MEMBER _developerModeEnabled)

private:
    void FirstFrame() override;

    bool _developerModeEnabled = true;
};

} // namespace UI
