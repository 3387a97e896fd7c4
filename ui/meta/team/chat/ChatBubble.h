#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <QDateTime>

#include <optional>

namespace UI::Meta {

/// One message of the chat, which a tap copies. Its template follows the height of the text.
class ChatBubble : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::Meta::ChatBubble::Background background READ GetBackground NOTIFY backgroundChanged)

public:
    /// For a teammate's line, a plain notice, the player's own line, and a notice that stands out.
    enum Background { DarkM, LightM, BlueM, OrangeM };
    Q_ENUM(Background)

    QString sender;
    /// Nothing when the server's text is no time.
    std::optional<QDateTime> messageTime;
    /// Markup.
    QString messageBody;
    bool captain = false;
    bool unread = false;

    void Render(Proto::Chat::MessageType type, bool isMine);
    bool IsLaterThan(const QDateTime& instant) const { return messageTime && *messageTime > instant; }
    Background GetBackground() const { return _background; }

signals:
    void backgroundChanged();

private:
    void Created() override;
    void CopyMessage();

    Background _background = DarkM;
};

} // namespace UI::Meta
