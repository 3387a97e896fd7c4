/*
 * Fills one chat bubble from its public fields and copies the message when its button is clicked.
 * Render reads the sender, time, text and flags, so they have to be set before it runs. The
 * background reaches the template through a property and its change signal, while the other parts
 * are found by name and written directly.
 */
#include "ui/meta/team/chat/ChatBubble.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "platform/device/ClipboardService.h"
#include "ui/localization/format/Util.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Meta {
namespace {

using Engine::Label;

ChatBubble::Background BackgroundOf(Proto::Chat::MessageType type, bool isMine) {
    switch (type) {
    case Proto::Chat::USER:
        return isMine ? ChatBubble::BlueM : ChatBubble::DarkM;
    case Proto::Chat::NEWS:
    case Proto::Chat::EVENTS:
    case Proto::Chat::SYSTEM_WARNING:
    case Proto::Chat::QUALIFICATION:
        return ChatBubble::OrangeM;
    default:
        return ChatBubble::LightM;
    }
}

} // namespace

void ChatBubble::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &ChatBubble::CopyMessage);
}

void ChatBubble::Render(Proto::Chat::MessageType type, bool isMine) {
    // The exchange stores the new background and yields the old one, so rendering again with the
    // same look emits no signal.
    if (const Background background = BackgroundOf(type, isMine); std::exchange(_background, background) != background)
        emit backgroundChanged();
    Find<Label>("ChatMessageSenderName")->SetPlainText(sender);
    Find("UnreadIndicator")->setOpacity(unread ? 1 : 0);
    Engine::SetActive(Find("CaptainIndicator"), captain);
    Find<Label>("ChatMessageTime")->SetText(messageTime ? Util::ToRelativeTime(*messageTime) : QString());
    Find<Label>("ChatMessageBody")->SetText(messageBody);
}

void ChatBubble::CopyMessage() {
    // Read back from the label, since messageBody holds markup.
    Platform::Clipboard().SetText(Find<Label>("ChatMessageBody")->PlainText());
    Popup::PopupManager::Instance().ShowCopyInfo();
}

} // namespace UI::Meta
