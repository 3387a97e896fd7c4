#pragma once

#include "engine/scene/Component.h"

namespace UI::Info {

/// Makes its button open an info box.
class InfoButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER KEY)
    Q_PROPERTY(QString infoText MEMBER InfoText)

public:
    /// The term to show; without one, `InfoText` is shown as it stands.
    QString KEY;
    QString InfoText;

private:
    void Created() override;
    void Open();
};

} // namespace UI::Info
