#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI {

/// Runs the command in the field "Input" when "Button" is tapped.
class DeveloperConsole : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl overlayTemplate MEMBER _overlayTemplate)

public:
    /// Asks for the floor page, once the debug match is ready.
    static inline Engine::Event<SubScreen*> OnPvPMatchFound;
    static inline Engine::Event<> OnDevScreenTrigger;

    void ExecuteCommand();

private:
    void Created() override;

    void CreateOverlay();
    void SetDevMode(bool enabled);
    void StartDebugMatch();

    /// The newest overlay. It outlives the popup that the console stands in.
    static inline QPointer<QQuickItem> dbInstance;

    QUrl _overlayTemplate;
};

} // namespace UI
