/*
 * Sends the typed nickname to the state manager and shows progress or a failed login on the button
 * itself.
 */
#include "ui/shell/loading/SignInButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "network/StateManager.h"

namespace UI {

void SignInButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &SignInButton::OnClick);
    Network::StateManager::OnLoginFailed.Subscribe(this, &SignInButton::HandleError);
}

void SignInButton::OnClick() {
    const QString nickname = Engine::Find<Engine::InputField>(Item()->parentItem(), "NicknameField")->Text();
    // An empty name or a single character is ignored, and the label stays as it is; two characters
    // are enough.
    if (nickname.size() <= 1)
        return;
    SetLabel("Loading...");
    Network::StateManager::Instance().SetPlayerNickname(nickname);
}

void SignInButton::HandleError() {
    // A valid colour is also what makes Failed() true, which is why both properties share one
    // signal.
    _imageColor = QColor::fromRgbF(1, 0, 0, 1);
    emit imageColorChanged();
    SetLabel("Try again");
}

void SignInButton::SetLabel(const QString& text) {
    if (auto* label = Engine::FindInChildren<Engine::Label>(Item()))
        label->SetText(text);
}

} // namespace UI
