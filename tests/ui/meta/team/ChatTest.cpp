/*
 * Exercises the team chat from the arrival of messages to their drawing: literal text, terms,
 * digits, colours, the day divider, unread marks, sending and speed. Most tests hand a list of
 * messages straight to the client's signal through Deliver, which skips the server and fixes the
 * order and times. The tests on the badge and on sending go through the server's world instead. A
 * few grab the window, because some faults can be seen only in what is painted.
 */
#include "ui/meta/team/chat/Chat.h"
#include "engine/async/Dispatcher.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "platform/device/ClipboardService.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/ui/meta/team/TeamTest.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/meta/team/chat/ChatBubble.h"

#include <QQuickWindow>
#include <QThread>

namespace {

using namespace std::chrono_literals;
using namespace Testing::TeamSteps;
using Proto::Chat::ChatMessage;
using testing::ElementsAre;
using UI::Meta::ChatBubble;

class ChatTest : public Testing::TeamTest {
public:
    // The game is started here, so a test body begins on the team screen and what it changes on
    // the server comes after the start. The default edition serves the tests that run in a single
    // one.
    explicit ChatTest(Config::GameType edition = Config::GameType::Tirn) : Testing::TeamTest(edition) {
        StartGame();
        OpenTeamScreen(*this);
    }

protected:
    // A term holds an id followed by its arguments, separated by commas. Without one the bubble
    // shows the text itself.
    static ChatMessage Line(const std::string& text, const std::string& time, const std::string& term = {}) {
        ChatMessage line;
        line.set_text(text);
        line.set_time(time);
        line.set_termid(term);
        line.set_username("<u>Mika</u>");
        line.set_messagetype(Proto::Chat::USER);
        return line;
    }

    // The list replaces what was shown before instead of adding to it, so an empty one clears the
    // chat. Three frames let the bubbles be laid out.
    void Deliver(const std::vector<ChatMessage>& lines) {
        Network::StateManager::OnChatMessagesLoaded.Raise(lines);
        Step(3);
    }

    // Gives the bodies in the order of the bubbles, so a test can check which lines are marked and
    // not just how many.
    QStringList Unread() {
        QStringList bodies;
        for (QQuickItem* bubble : All("ChatBubble")) {
            if (Shown(Engine::Find(bubble, "UnreadIndicator")))
                bodies.append(Text(Engine::Find(bubble, "ChatMessageBody")));
        }
        return bodies;
    }
};

using ChatInEdition = Testing::InEdition<ChatTest>;
IN_EVERY_EDITION(ChatInEdition);

TEST_P(ChatInEdition, ShowsWhatPlayersWroteLiterallyAndSurvivesFaultyLines) {
    TapAndSettle(*this, "ChatTab");
    const std::string now = Ago(5min);
    // Spaces around the id and the name are cut away. A term without its argument keeps the {0}.
    // An unknown term falls back to the text with A and B filled in, and the {2} that has no
    // argument disappears.
    Deliver({Line("<color=red>{0}", now), Line("", now, " server.chat.joined , <b>Bo</b> "),
             Line("", now, "server.chat.left"), Line("<u>{1} beats {0}{2}", now, "no.such.term,A,B"),
             Line("timeless", "soon")});
    EXPECT_THAT(Column(*this, "ChatMessageBody"), ElementsAre("<color=red>{0}", "<b>Bo</b> joined the team.",
                                                              "{0} left the team.", "<u>B beats A", "timeless"));
    EXPECT_EQ(Text("ChatMessageSenderName"), "<u>Mika</u>");
    EXPECT_EQ(Text("ChatMessageTime"), "5 minutes ago");
    // The time "soon" cannot be read, so the bubble stays but shows no time.
    EXPECT_EQ(Text(All("ChatMessageTime").last()), "");

    // Tapping a bubble copies the first line as it was written, markup and braces included.
    Tap("ChatBubble");
    EXPECT_EQ(Platform::Clipboard().Text(), "<color=red>{0}");

    Deliver({});
    EXPECT_TRUE(Shown("Messages/EmptyText"));
    Screenshot("team-chat-empty");
    // An empty chat that comes while the player is elsewhere has nothing to announce.
    TapAndSettle(*this, "StadiumTab");
    Deliver({});
    EXPECT_FALSE(Shown("ChatNotification"));
}

TEST_P(ChatInEdition, KeepsThePlayersDigitsInArabicAndShapesTheGamesOwn) {
    UI::LocalizationManager::Instance().SetLanguage("Arabic");
    UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
    Step(3);
    TapAndSettle(*this, "ChatTab");
    const std::string now = Ago(5min);
    ChatMessage line = Line("GG 6:5 wow 42", now);
    line.set_username("Aoi 42");
    // The three lines differ in whose digits they hold: the player's own text, a match day number
    // that belongs to the game, and a joining player's name made of digits.
    Deliver({line, Line("", now, "server.chat.matchDay,7"), Line("", now, "server.chat.joined,1987")});

    // Reads the text as it is painted, because that is where the digits are expected to change.
    const auto drawn = [this](QQuickItem* bubble, const char* part) {
        return Engine::Find<Engine::Label>(bubble, part)->DrawnText();
    };
    const QList<QQuickItem*> bubbles = All("ChatBubble");
    ASSERT_EQ(bubbles.size(), 3);
    EXPECT_EQ(drawn(bubbles[0], "ChatMessageBody"), "GG 6:5 wow 42");
    EXPECT_EQ(drawn(bubbles[0], "ChatMessageSenderName"), "Aoi 42");
    // The five of "5 minutes ago" comes from the game, so it must appear as the Arabic digit.
    EXPECT_TRUE(drawn(bubbles[0], "ChatMessageTime").contains(u'\u06F5'));
    EXPECT_TRUE(drawn(bubbles[1], "ChatMessageBody").contains(u'\u06F7'));
    // A name may be a number alone, and is still the player's.
    EXPECT_TRUE(drawn(bubbles[2], "ChatMessageBody").contains("1987"))
        << qPrintable(drawn(bubbles[2], "ChatMessageBody"));
    Screenshot("team-chat-arabic");
}

TEST_P(ChatInEdition, ColoursByKindAndDividesAtLocalMidnight) {
    TapAndSettle(*this, "ChatTab");
    // Midnight is taken in local time and then turned into UTC, which the message times are
    // written in. Working in UTC alone would put the divider at the wrong hour in other zones.
    const QDateTime midnight = Engine::WallClock::Now().toLocalTime().date().startOfDay().toUTC();
    std::vector<ChatMessage> lines;
    for (const int type : {1, 1, 2, 5, 6, 77}) {
        // The times run from the number of lines so far: -2, -1, 0, 1, 2 and 3 seconds from
        // midnight. The first two lines thus belong to yesterday, and the divider must stand
        // between the second and the third.
        const QDateTime time = midnight.addSecs(std::ssize(lines) - 2);
        lines.push_back(Line("Kind " + std::to_string(type), time.toString(Qt::ISODate).toStdString()));
        lines.back().set_messagetype(static_cast<Proto::Chat::MessageType>(type));
    }
    // The first two lines have the same type, so this user id alone turns the second one blue.
    lines[1].set_userid("user-1");
    Deliver(lines);

    std::vector<ChatBubble::Background> backgrounds;
    for (QQuickItem* bubble : All("ChatBubble"))
        backgrounds.push_back(Engine::Find<ChatBubble>(bubble)->GetBackground());
    // The unknown type 77 gets the light background instead of being dropped.
    EXPECT_THAT(backgrounds, ElementsAre(ChatBubble::DarkM, ChatBubble::BlueM, ChatBubble::OrangeM, ChatBubble::LightM,
                                         ChatBubble::OrangeM, ChatBubble::LightM));
    EXPECT_GT(Get("TodayDivider")->y(), All("ChatBubble")[1]->y());
    EXPECT_LT(Get("TodayDivider")->y(), All("ChatBubble")[2]->y());
    Screenshot("team-chat-kinds");

    // Only yesterday's lines remain, so there is no today to divide off.
    lines.resize(2);
    Deliver(lines);
    EXPECT_FALSE(Shown("TodayDivider"));
}

TEST_F(ChatTest, MarksWhatCameSinceTheLastVisit) {
    TapAndSettle(*this, "ChatTab");
    EXPECT_FALSE(Shown("ChatNotification"));
    auto* list = Get<Engine::ScrollView>("Messages");
    EXPECT_EQ(list->NormalizedPosition().y(), 0);

    Tap("StadiumTab");
    // The line comes in while another tab is open. It must raise the badge, be marked on the next
    // visit, and have lost its mark on the visit after that.
    Server().WithWorld([](Standin::World& world) { world.Say(*world.MyTeam().members.front(), "Where are you?"); });
    WaitShown("ChatNotification");
    TapAndSettle(*this, "ChatTab");
    EXPECT_THAT(Unread(), ElementsAre("Where are you?"));
    EXPECT_FALSE(Shown("ChatNotification"));
    Tap("StadiumTab");
    TapAndSettle(*this, "ChatTab");
    EXPECT_THAT(Unread(), ElementsAre());

    // The stored time names its zone and the messages' do not.
    const QDateTime seen = Engine::WallClock::Now().addSecs(-3600).toOffsetFromUtc(-5 * 3600);
    Platform::Prefs().SetString(UI::Meta::Chat::chatSaveKey, seen.toString(Qt::ISODate));
    // The first 19 characters reach up to the seconds and leave the zone out. With 61 and 59
    // minutes, the two groups lie just before and just after the last visit.
    std::vector lines(10, Line("old", Ago(61min).substr(0, 19)));
    // Growing the vector keeps the ten old lines and fills places 10 to 19 with new ones.
    lines.resize(20, Line("new", Ago(59min).substr(0, 19)));
    Deliver(lines);
    EXPECT_EQ(Unread(), QStringList(10, "new"));
    const QQuickItem* firstNew = All("ChatBubble")[10];
    // The list should open at the first unread line; being off by one bubble's height is accepted.
    EXPECT_NEAR(list->Offset().y(), firstNew->y(), firstNew->height());
}

// The team screen is made a few frames after the game scene; a line that comes before must still raise the badge.
using EarlyChat = Testing::TeamTest;

TEST_F(EarlyChat, ALineThatComesBeforeTheTeamScreenIsMadeRaisesTheBadge) {
    Launch();
    WaitForScene("Game");
    // If the screen already existed, the test would pass without having shown anything, so it
    // stops here.
    ASSERT_EQ(Engine::TryFindOfType<UI::Meta::Chat>(), nullptr) << "the team screen is made with the scene";
    const int before = log.Count("Loaded new chat messages");
    Server().WithWorld([](Standin::World& world) { world.Say(*world.MyTeam().members.front(), "Anyone here?"); });
    // The line is taken in without a frame, so that the screen cannot have been made meanwhile.
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    // Drain carries the work that is waiting for this thread, while no frame is stepped. The
    // deadline keeps a lost message from hanging the test, and the assertion after the loop then
    // reports it.
    while (log.Count("Loaded new chat messages") == before && !deadline.hasExpired()) {
        QThread::msleep(1);
        Engine::Dispatcher::Drain();
    }
    ASSERT_GT(log.Count("Loaded new chat messages"), before);

    // These frames let the team screen be made, after which it has to find the line that came
    // before it.
    Step(12);
    OpenTeamScreen(*this);
    EXPECT_TRUE(Shown("ChatNotification"));
    TapAndSettle(*this, "ChatTab");
    EXPECT_FALSE(Shown("ChatNotification"));
    EXPECT_EQ(Column(*this, "ChatMessageBody").last(), "Anyone here?");
}

TEST_F(ChatTest, ALineIsDrawnInTheFrameInWhichItScrollsIntoView) {
    TapAndSettle(*this, "ChatTab");
    // Forty lines are more than the view holds, so the first one is out of sight at the end of the
    // list.
    Deliver(std::vector(40, Line("MMMMMMMM", Ago(5min))));
    const QQuickItem* first = Get("ChatMessageBody");
    // Paints one frame with the first line still outside the view, so nothing drawn for it can be
    // left over.
    first->window()->grabWindow();

    Get<Engine::ScrollView>("Messages")->ScrollToTop();
    // No step lies between scrolling and grabbing, so the text has to be there in the very first
    // frame.
    const QImage text = first->window()->grabWindow().copy(first->mapRectToScene(first->boundingRect()).toRect());
    bool written = false;
    // Scans the middle row of the body for a bright pixel; the upright strokes of the M's cross
    // that row.
    for (int x = 0; x < text.width(); ++x)
        written = written || text.pixelColor(x, text.height() / 2).red() > 200;
    EXPECT_TRUE(written);
}

TEST_F(ChatTest, SendsByReturnOrTheButtonButNotByLosingTheFocus) {
    TapAndSettle(*this, "ChatTab");
    // The input is still empty, so this must send nothing.
    Tap("SendButton");
    Type("ChatInput", "draft");
    // Takes the focus away from the draft, which must not send it. The single request counted at
    // the end proves both cases.
    Tap("ChatTab");
    // Two spaces are a message too, and they are shown unchanged.
    Type("ChatInput", "  ");
    Key(Qt::Key_Return);
    WaitUntil([&] { return Column(*this, "ChatMessageBody").endsWith("  "); });
    EXPECT_EQ(Server().Requests<Proto::Chat::MessageRequest>(Standin::kChatStream).size(), 1U);
}

TEST_F(ChatTest, TenTimesTheLinesCostAtMostTwelveTimesAsMuch) {
    TapAndSettle(*this, "ChatTab");
    // Measures the processor time of this thread, so other programs on the machine weigh less than
    // they would on a wall clock. The chat is emptied and painted before the clock starts, which
    // leaves building and drawing the given lines to be timed.
    const auto processorTime = [&](std::size_t count) {
        const std::vector lines(count, Line("Their captain bets big at the very end, so keep some energy.", Ago(5min)));
        Deliver({});
        Get("Messages")->window()->grabWindow();
        timespec start{};
        timespec end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        Deliver(lines);
        Get("Messages")->window()->grabWindow();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        // The nanosecond part may be negative: from 1.9 to 2.1 seconds it is 1 - 0.8 = 0.2.
        return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
    };
    double few = std::numeric_limits<double>::max();
    double many = few;
    // The least of three rounds is kept, since disturbances can only add time.
    for (int round = 0; round < 3; ++round) {
        few = std::min(few, processorTime(50));
        many = std::min(many, processorTime(500));
    }
    RecordProperty("milliseconds", fmt::format("{:.1f} and {:.1f}", 1000 * few, 1000 * many));
    // Ten times the lines may cost a fifth more than ten times as much. Quadratic work would come
    // near a hundred times and fail clearly.
    EXPECT_LE(many, 12 * few);
}

} // namespace
