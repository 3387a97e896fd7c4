#pragma once

#include "engine/scene/Component.h"

#include <QColor>

namespace UI {

/// Submits the name in its sibling "NicknameField". After a failed sign-in the button's image takes `imageColor`.
class SignInButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool failed READ Failed NOTIFY imageColorChanged)
    Q_PROPERTY(QColor imageColor MEMBER _imageColor NOTIFY imageColorChanged)

public:
    bool Failed() const { return _imageColor.isValid(); }

signals:
    void imageColorChanged();

private:
    void Created() override;

    void OnClick();
    void HandleError();
    void SetLabel(const QString& text);

    /// None until a sign-in fails.
    QColor _imageColor;
};

} // namespace UI
