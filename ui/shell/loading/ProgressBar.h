#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Picture;
} // namespace Engine

namespace UI {

/// The loading bar: fills its child "ProgressEnemy" and writes the percentage into its sibling "ProgressText".
class ProgressBar : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// From 0 to 100.
    void SetProgress(int progress);

private:
    void Created() override;

    Engine::Picture* _fill = nullptr;
    Engine::Label* _percentage = nullptr;
};

} // namespace UI
