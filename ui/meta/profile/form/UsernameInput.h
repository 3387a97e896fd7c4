#pragma once

#include "engine/scene/Component.h"
#include "ui/meta/profile/ProfileValidators.h"

#include <QColor>

namespace Engine {
class InputField;
}

namespace UI::Meta {

/// The user-name field. An error takes the placeholder's place, so it shows only while the field is empty.
class UsernameInput : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString placeholder MEMBER _defaultPlaceholderText)
    Q_PROPERTY(QColor errorTextColor MEMBER _errorTextColor)

public:
    static constexpr int MAX_USERNAME_LENGTH = ProfileCompletenessValidator::kMaxUsernameLength;

    Engine::Event<QString> ValueChanged;

    void Render(const QString& username, const QString& errorText);
    bool Interactable() const;
    void SetInteractable(bool interactable);

signals:
    void errorShown();

private:
    void Created() override;

    void OnTextChanged(const QString& text);
    void ClearError();

    Engine::InputField* _inputField = nullptr;
    QColor _errorTextColor = Qt::red;
    QString _lastValue;
    QColor _defaultPlaceholderColor;
    QString _defaultPlaceholderText;
};

} // namespace UI::Meta
