#include "engine/widgets/Picture.h"
#include "tests/journeys/floor/FloorTest.h"

namespace {

class EmojiTest : public Testing::FloorTest {
public:
    using FloorTest::FloorTest;

    // The pass is set before the screen opens, so the first render already sees it.
    void OpenFloorWithPass(bool owned) {
        Server().WithWorld([owned](Standin::World& world) { world.account.ownsSeasonPass = owned; });
        TakeTheFloor();
        OpenFloor();
    }

    void Choose(const QString& emoji, bool accepted = true) {
        Tap("EmojiButton");
        Pass(0.3);
        // Taken before the tap, because an answer that came in first would leave `AwaitStateAfter`
        // waiting for another one.
        const auto before = State().CurrentMatchState;
        Tap("PickerEmojis/" + emoji);
        EXPECT_FALSE(Shown("PickerEmojis"));
        // A refused emoji brings no new state, so waiting for one would fail the test.
        if (accepted)
            AwaitStateAfter(before);
        Pass(kRenderSeconds);
    }

    QStringList EmojisOnPitch() const {
        QStringList pictures;
        for (QQuickItem* slot : All("ProgressPlayerVis/emoji")) {
            // Slots without an emoji have an empty source and are skipped, so the list holds only
            // what a player sees.
            if (const QUrl source = Engine::Find<Engine::Picture>(slot)->Source(); !source.isEmpty())
                pictures << source.fileName();
        }
        return pictures;
    }
};

using EmojiInEdition = Testing::InEdition<EmojiTest>;

TEST_P(EmojiInEdition, AFreeEmojiShowsOnThePitchAndAPaidOneOffersThePass) {
    OpenFloorWithPass(false);
    Tap("EmojiButton");
    Pass(0.3);
    Screenshot("emoji-picker");
    EXPECT_TRUE(Shown("SPLock"));
    EXPECT_FALSE(Shown("SPUnlock"));
    EXPECT_EQ(Engine::NamedChildren(Get("PickerEmojis/Free")).size(), 6) << "another edition's emoji is skipped";
    // Changes nothing on purpose: the render alone has to close the picker.
    Push([](MatchState&, FloorState&) {});
    EXPECT_FALSE(Shown("PickerEmojis")) << "a render closes the picker";

    Choose("Cool");
    EXPECT_THAT(EmojisOnPitch(), testing::ElementsAre("cool.svg"));
    Screenshot("emoji-pitch");

    log.Expect("needs the season pass");
    // Without the pass the choice is refused, and the offer opens in its place.
    Choose("Fire", false);
    Screenshot("emoji-offer");
    Tap("EmojiOffer/PassButton");
    WaitShown("SeasonPassSubScreen");
    EXPECT_FALSE(Shown("EmojiOffer"));
}

IN_EVERY_EDITION(EmojiInEdition);

TEST_F(EmojiTest, AnimatedEmojisPlayHideBehindThePickerAndNeverPileUp) {
    log.Expect("OFF");
    log.Expect("ON");
    OpenFloorWithPass(true);
    for (const char* emoji : {"Love", "Fire", "Star", "Crown", "Trophy", "Rocket", "GG"}) {
        Choose(emoji);
        // Each new emoji has to replace the one before it.
        EXPECT_EQ(All("AnimatedEmoji").size(), 1) << emoji;
    }
    Pass(11);

    Tap("EmojiButton");
    EXPECT_TRUE(Shown("SPUnlock"));
    // The figure's animation gives way while the picker is open and is back once it closes.
    EXPECT_FALSE(Shown("AnimatedEmoji"));
    Tap("EmojiButton");
    EXPECT_EQ(All("AnimatedEmoji").size(), 1);

    Tap("BottomBar/ShopButton");
    Step();
    // Searches the object tree, visible or not, so an animation that was merely hidden on leaving
    // would be found.
    EXPECT_EQ(Get("ProgressPlayerVis")->findChild<QObject*>("AnimatedEmoji"), nullptr);
}

TEST_F(EmojiTest, OnlyAPlayerOnTheFloorHasThePicker) {
    OpenFloor();
    EXPECT_FALSE(Shown("EmojiButton"));
    // Joining as an assisting player is enough; the user needn't own a place on the floor.
    Push([](MatchState&, FloorState& floor) { floor.add_awayassistingplayers()->set_userid("user-1"); });
    EXPECT_TRUE(Shown("EmojiButton"));
}

TEST_F(EmojiTest, APreRegisteredHockeyPlayerHasOneMore) {
    edition = Config::GameType::Drovaline;
    // The test depends on this account date being the default one.
    Server().WithWorld([](Standin::World& world) { world.account.registeredAt = {}; });
    OpenFloorWithPass(false);
    Choose("DrovalineCelebration");
    EXPECT_THAT(EmojisOnPitch(), testing::ElementsAre("drovaline-emoji-icon.svg"));
    EXPECT_TRUE(Shown("AnimatedEmoji"));
}

} // namespace
