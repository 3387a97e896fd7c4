#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Makes its button open an address in the browser.
class OpenLinkButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString link MEMBER Link)

public:
    QString Link;

    void OpenOnClick() const;

private:
    void Created() override;
};

} // namespace UI
