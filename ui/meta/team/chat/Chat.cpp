#include "ui/meta/team/chat/Chat.h"

#include "engine/time/WallClock.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "network/MainThreadQueue.h"
#include "network/StateManager.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/Numbers.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/team/chat/ChatBubble.h"
#include "ui/shell/screens/SubScreen.h"

#include <QRegularExpression>

namespace UI::Meta {
namespace {

using Engine::ToQt;
using Engine::RichText::Literal;
using Network::StateManager;

/// A placeholder's number has at most two digits.
constexpr std::size_t kPlaceholderCount = 100;

/// Whether the term writes its argument as a number of the game's, such as a match day ("{0:D1}"). Every other
/// argument is a player's name, which a number alone may be too.
bool WritesAsNumber(const QString& format, qsizetype placeholder) {
    return format.contains(QRegularExpression(QStringLiteral(R"(\{%1:[DN0])").arg(placeholder)));
}

/// The message's text, or the term that it names, as markup.
QString BodyOf(const Proto::Chat::ChatMessage& message) {
    QString text = Literal(ToQt(message.text()));
    if (message.termid().empty())
        return text;

    QStringList parts = ToQt(message.termid()).split(u',');
    const QString key = parts.takeFirst().trimmed();
    QString format = LocalizationManager::Instance().ContainsTerm(key) ? Term(key) : text;
    if (parts.isEmpty())
        return format;

    std::vector<FormatArgument> arguments;
    for (qsizetype index = 0; index < parts.size(); ++index) {
        const QString argument = parts[index].trimmed();
        const std::optional<int> number = Numbers::ParseInt(argument);
        if (number && WritesAsNumber(format, index))
            arguments.emplace_back(*number);
        else
            arguments.emplace_back(Literal(argument));
    }
    // A placeholder that the server gave no argument for is left out.
    arguments.resize(kPlaceholderCount, QString());
    return FormatList(format, arguments);
}

std::optional<QDateTime> LastSeenTime() {
    return Times::Parse(Platform::Prefs().GetString(Chat::chatSaveKey));
}

} // namespace

void Chat::Created() {
    StateManager::OnChatMessagesLoaded.Subscribe(this, &Chat::RenderChat);
    Engine::SetActive(_chatNotification, false);
    // Made after the scene, the chat shows what came meanwhile as it would have when it came.
    if (const auto* messages = StateManager::Instance().ChatMessagesOfThisScene())
        RenderChat(*messages);
    _button->OnClick.Subscribe(this, &Chat::SendMessage);
    _inputField->OnSubmit.Subscribe(this, &Chat::SendMessage);
}

void Chat::SendMessage() {
    if (_inputField->Text().isEmpty())
        return;
    StateManager::Instance().SendChatMessage(_inputField->Text());
    _inputField->SetText({});
}

void Chat::RenderChat(const Messages& messages) {
    Engine::Log::Info("Rendering chat...");
    Network::MainThreadQueue::AddJob(Engine::Bind(this, [this, messages] { RenderMessages(messages); }));
}

void Chat::RenderMessages(const Messages& messages) {
    auto& state = StateManager::Instance();
    // The player may have been signed out since the messages were queued.
    const Network::ProfilePtr profile = state.CachedUserProfile();
    if (!profile)
        return;
    const SubScreen* page = state.CurrentSubScreen();
    // An empty chat, such as a new team's, has nothing to announce.
    Engine::SetActive(_chatNotification, !messages.empty() && (!page || page->Name() != u"ChatSubScreen"));

    const auto lastSeen = LastSeenTime();
    SetBubbleCount(messages.size());
    for (std::size_t index = 0; index < messages.size(); ++index) {
        const auto& message = messages[index];
        ChatBubble& bubble = *_bubbles[index];
        bubble.sender = ToQt(message.username());
        bubble.messageTime = Times::Parse(message.time());
        bubble.messageBody = BodyOf(message);
        bubble.captain = message.captain();
        bubble.unread = lastSeen && bubble.IsLaterThan(*lastSeen);
        bubble.Render(message.messagetype(), message.userid() == profile->userid());
    }
    PlaceTodayDivider();
    if (TimeToReset)
        RememberLastSeen(messages);
    RestartRoutine(_autoScroll, UpdateAutoScroll());
}

void Chat::SetBubbleCount(std::size_t count) {
    for (; _bubbles.size() > count; _bubbles.pop_back())
        Engine::Destroy(_bubbles.back()->Item());
    while (_bubbles.size() < count)
        _bubbles.push_back(Engine::Instantiate<ChatBubble>(_bubbleTemplate, Item()));
}

void Chat::PlaceTodayDivider() {
    const QDate today = Engine::WallClock::Now().toLocalTime().date();
    const auto first = std::ranges::find_if(_bubbles, [today](const ChatBubble* bubble) {
        return bubble->messageTime && bubble->messageTime->toLocalTime().date() == today;
    });
    Engine::SetActive(_todayDivider, first != _bubbles.end());
    if (first != _bubbles.end())
        _todayDivider->stackBefore((*first)->Item());
}

void Chat::RememberLastSeen(const Messages& messages) {
    const auto last = std::find_if(messages.rbegin(), messages.rend(),
                                   [](const auto& message) { return Times::Parse(message.time()).has_value(); });
    if (last == messages.rend())
        return;
    Platform::Prefs().SetString(chatSaveKey, ToQt(last->time()));
    TimeToReset = false;
}

Engine::Routine Chat::UpdateAutoScroll() {
    co_await Engine::NextFrame();
    const QDateTime reference = LastSeenTime().value_or(Engine::WallClock::Now());
    const double spacing = Item()->property("spacing").toDouble();
    double seenHeight = 0;
    for (const ChatBubble* bubble : _bubbles) {
        if (!bubble->IsLaterThan(reference))
            seenHeight += bubble->Item()->height() + spacing;
    }
    Engine::FindInParents<Engine::ScrollView>(Item())->SetOffset({0, seenHeight});
}

} // namespace UI::Meta
