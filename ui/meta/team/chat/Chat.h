#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "proto/Messages.h"

namespace UI::Meta {

class ChatBubble;

/// The team chat, on the column of a scroll view.
class Chat : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* bubbleTemplate MEMBER _bubbleTemplate)
    /// A child of the column, which is moved in front of today's first message.
    Q_PROPERTY(QQuickItem* todayDivider MEMBER _todayDivider)
    Q_PROPERTY(Engine::InputField* inputField MEMBER _inputField)
    Q_PROPERTY(Engine::Button* button MEMBER _button)
    /// The badge that tells of messages while the player is elsewhere.
    Q_PROPERTY(QQuickItem* chatNotification MEMBER _chatNotification)

public:
    /// Holds the time of the last message that the player has seen.
    static inline const QString chatSaveKey = QStringLiteral("last message send time");
    /// Set whenever the chat page is opened: the next rendering stores the time of its last message.
    static inline bool TimeToReset = true;

private:
    using Messages = std::vector<Proto::Chat::ChatMessage>;

    void Created() override;

    void SendMessage();
    void RenderChat(const Messages& messages);
    void RenderMessages(const Messages& messages);
    void SetBubbleCount(std::size_t count);
    void PlaceTodayDivider();
    void RememberLastSeen(const Messages& messages);
    Engine::Routine UpdateAutoScroll();

    QQmlComponent* _bubbleTemplate = nullptr;
    QQuickItem* _todayDivider = nullptr;
    Engine::InputField* _inputField = nullptr;
    Engine::Button* _button = nullptr;
    QQuickItem* _chatNotification = nullptr;
    /// Every delivery is the whole page, also in the middle of a match, so the bubbles are kept and written anew.
    std::vector<ChatBubble*> _bubbles;
    Engine::RoutineHandle _autoScroll;
};

} // namespace UI::Meta
