#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Submits the name in its sibling "NicknameField". The button turns red through `failed`.
class SignInButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool failed MEMBER _failed NOTIFY failedChanged)

signals:
    void failedChanged();

private:
    void Created() override;

    void OnClick();
    void HandleError();
    void SetLabel(const QString& text);

    bool _failed = false;
};

} // namespace UI
