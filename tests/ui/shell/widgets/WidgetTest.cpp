#include "engine/audio/AudioSource.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "platform/Services.h"
#include "tests/ui/shell/widgets/ShellWidgetTest.h"
#include "ui/shell/bars/BestPlayersTab.h"
#include "ui/shell/widgets/LongPressEventTrigger.h"

namespace {

using testing::ElementsAre;
using WidgetTest = Testing::ShellWidgetTest;

TEST_F(WidgetTest, TheSoundSwitchOutlivesARestart) {
    const QString switches = "SoundSwitches { x: 100; y: 400 }";
    Place(switches);
    Tap("SoundOn");
    StartGame();
    Place(switches);
    EXPECT_TRUE(Shown("SoundOff"));
    EXPECT_TRUE(Shown("MusicOn"));
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(Platform::Prefs().GetInt("_soundsSettings:FX", -1), 0);

    QObject listener;
    // Stays 0 both when nothing is played and when a sound is played at volume 0, so either way of
    // muting passes.
    double loudest = 0;
    Engine::AudioSource::OnPlayed.Subscribe(&listener,
                                            [&](const QUrl&, double volume) { loudest = std::max(loudest, volume); });
    Tap("BottomBar/HomeButton");
    EXPECT_EQ(loudest, 0);
    Tap("SoundOff");
    Tap("BottomBar/HomeButton");
    EXPECT_GT(loudest, 0);
}

using WidgetLook = Testing::InEdition<WidgetTest>;

TEST_P(WidgetLook, LinksOpenTheServersAddressesAndTakeNoMarkupFromThem) {
    Server().WithWorld([](Standin::World& world) {
        auto* urls = world.rules.mutable_general()->mutable_publicurls();
        urls->set_email("help@example.com");
        // The name must appear with its tag as plain text. The address below must reach the
        // browser with its quote and angle bracket escaped as %22 and %3E.
        urls->set_fbprofilename("<b>Fans");
        urls->set_fburl("https://example.com/\">x");
        urls->set_pp("https://example.com/privacy");
    });
    Place(R"(Column {
        x: 100; y: 400; spacing: 24
        SupportLinks {}
        LegalLink { objectName: "Privacy"; termId: "misc.ok"; type: TosAndPpLinksController.PrivacyPolicy }
        SoundSwitches {}
        NicknameForm {}
    })");
    Screenshot("shell-widgets");
    EXPECT_EQ(Text("SocialPage"), "<b>Fans");
    Tap("Tabs/Email", {0.05, 0.5});
    Tap("Tabs/SocialPage", {0.05, 0.5});
    Tap("Privacy");
    EXPECT_THAT(Platform::Services::Current().browser.OpenedLinks(),
                ElementsAre("mailto:help@example.com", "https://example.com/%22%3Ex", "https://example.com/privacy"));
}

TEST_F(WidgetTest, ALongPressFiresOnceAndNotAfterALiftOrAnExit) {
    QQuickItem* button = Place("GameButton { x: 100; y: 400; LongPressEventTrigger {} }");
    int fired = 0;
    Engine::Find<UI::LongPressEventTrigger>(button)->onLongPress.Subscribe(button, [&] { ++fired; });
    Tap(button);
    Wait(1);
    // The press is held for 0.3 seconds and then leaves the button, so the further second must not
    // count towards it. The short tap before it must not fire either. Only the later hold of 2
    // seconds does, and just once, with a single vibration.
    Press(button);
    Wait(0.3);
    MoveTo({500, 700});
    Wait(1);
    Release();
    EXPECT_EQ(fired, 0);

    Press(button);
    Wait(2);
    Release();
    EXPECT_EQ(fired, 1);
    EXPECT_THAT(Platform::Services::Current().device.Vibrations(), ElementsAre("pop"));
}

TEST_F(WidgetTest, ANicknameNeedsTwoCharacters) {
    Place("NicknameForm { x: 100; y: 400 }");
    // One character leaves the button at Save, which shows that nothing was sent. The second name
    // goes out by the Return key instead of the button and is awaited in the server's world.
    Type("NicknameField", "A");
    Tap("SignInButton");
    EXPECT_EQ(Text("SignInButton"), "Save");
    Type("NicknameField", "Alba");
    Key(Qt::Key_Return);
    EXPECT_EQ(Text("SignInButton"), "Loading...");
    WaitUntil([&] { return Server().WithWorld([](Standin::World& world) { return world.me.name; }) == "Alba"; });

    Network::StateManager::OnLoginFailed.Raise();
    EXPECT_EQ(Text("SignInButton"), "Try again");
}

TEST_F(WidgetTest, TheBestPlayersAreFilledUpAndBadOrdersSkipped) {
    QQuickItem* tab = Place(R"(Column {
        objectName: "Best"
        BestPlayersTab {}
        Repeater {
            model: 3
            Row {
                objectName: "Position " + (index + 1)
                TapArea { objectName: "Name"; width: 300; height: 60; PlayerProfileButton {} Body { objectName: "Text" } }
                Body { objectName: "Power" }
            }
        }
    })");
    const auto render = [&](const std::vector<int>& orders) {
        auto match = std::make_shared<Proto::Match::SubscriptionMatchState>();
        match->set_matchid("match");
        for (const int order : orders) {
            auto* player = match->add_matchmvp();
            player->set_username("<u>Kai");
            player->set_order(order);
            player->set_power(1500 + order);
            player->set_teamid("rivals");
        }
        State().CurrentViewedMatch = "match";
        State().CurrentMatchState = match;
        Engine::Find<UI::BestPlayersTab>(tab)->Render();
    };
    // Orders count from 0 and the rows from 1, so order 0 fills Position 1. Of 3, -1 and 0, the
    // first two fall outside the three rows and are skipped, so both rounds give the same texts:
    // one player with power 1500 as 1.5k, then two rows of placeholders.
    for (const auto& orders : {std::vector{0}, std::vector{3, -1, 0}}) {
        render(orders);
        EXPECT_THAT(Texts(tab), ElementsAre("<u>Kai", "1.5k", "-", "0", "-", "0"));
    }
    EXPECT_EQ(Get<Engine::Label>("Best/Position 1/Text")->Color(), QColor(255, 3, 3));
    EXPECT_EQ(Get<Engine::Label>("Best/Position 2/Text")->Color(), QColor(0, 255, 228));
}

TEST_F(WidgetTest, ThePencilHidesWhileThePlayerTypes) {
    QQuickItem* field = Place(R"(GameField {
        id: field; x: 100; y: 400
        Icon { id: pencil; objectName: "Pencil"; name: "edit" }
        EditableWidget { editableComponent: field; editIcon: pencil }
    })");
    Step();
    EXPECT_TRUE(Shown("Pencil"));
    Tap(field);
    EXPECT_FALSE(Shown("Pencil"));
}

TEST_F(WidgetTest, ADragBesideAListScrollsIt) {
    Place(R"(Item {
        PointerArea { objectName: "Grip"; y: 400; width: 500; height: 400; TeamScrollView { sc: list } }
        ScrollArea { id: list; objectName: "List"; y: 800; width: 500; height: 400; content: Item { width: 500; height: 900 } }
    })");
    // The finger moves up by 150 outside the list, which must scroll by about as much. Content of
    // 900 in a viewport of 400 can scroll by 500, so the end does not cut the drag short.
    Drag("Grip", {0, -150});
    EXPECT_NEAR(Get<Engine::ScrollView>("List")->Offset().y(), 150, 25);
}

IN_EVERY_EDITION(WidgetLook);

} // namespace
