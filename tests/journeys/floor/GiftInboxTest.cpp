/*
 * Journeys through the gift inbox on a live floor, each run in every edition. The server's world
 * decides what the inbox holds, so the tests alter it and then read the drawn rows back. One test
 * follows listing and claiming to the end, one has the server refuse a claim, and one opens an
 * inbox without gifts. Besides the screen they check three other traces: requests that reached the
 * server, the player's energy, and the stored id of the last gift rendered.
 */
#include "platform/storage/KeyValueStore.h"
#include "tests/journeys/floor/FloorTest.h"
#include "ui/shell/gifts/GiftTabScript.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class GiftInboxTest : public Testing::FloorTest {
public:
    using FloorTest::FloorTest;

    // Expects the floor to be open already, since the gift button belongs to its bet controls. The
    // half second lets the screen settle after it is first shown.
    void OpenInbox() {
        Tap("BetControls/GiftButton");
        WaitShown("GiftSubScreen");
        Pass(0.5);
    }

    static QString LastRendered() { return Platform::Prefs().GetString("last-gift-rendered"); }
};

using GiftInboxInEdition = Testing::InEdition<GiftInboxTest>;

TEST_P(GiftInboxInEdition, ListsGiftsByExpiryAndClaimsOne) {
    // The gifts are dated out of order on purpose. Expiries of none, 25, 23 and 90 hours for gifts
    // 0 to 3 must come out as gifts 2, 1, 3, 0, with the unreadable date last.
    Server().WithWorld([](Standin::World& world) {
        auto& gifts = world.account.gifts;
        gifts.at(0).set_expires("whenever");
        gifts.at(0).set_giverusername("<b>Undated");
        gifts.at(1).set_expires(TimeIn(25 * 3600));
        gifts.at(1).set_giverusername("Later");
        gifts.at(2).set_expires(TimeIn(23 * 3600));
        gifts.at(2).set_giverusername("Soon");
        gifts.at(3).set_expires(TimeIn(90 * 3600));
    });
    // A copy in the server's order, taken before any claim, so that ids can still be compared once
    // gifts are gone.
    const auto gifts = Server().WithWorld([](Standin::World& world) { return world.account.gifts; });
    OpenFloor();
    EXPECT_TRUE(Shown("NewGift"));

    OpenInbox();
    Screenshot("gift-inbox");
    const QList<QQuickItem*> rows = All("GiftTab");
    QStringList names;
    QList<bool> marks;
    for (QQuickItem* row : rows) {
        names << Text(Engine::Find(row, "Name"));
        marks << Shown(Engine::Find(row, "Notification"));
    }
    ASSERT_THAT(names, ElementsAre("Soon,", "Later,", "Season pass gift", "<b>Undated,"));
    // Only the gift with 23 hours left is marked; the one with 25 hours is not, so the limit lies
    // between them.
    EXPECT_THAT(marks, ElementsAre(true, false, false, false));
    EXPECT_EQ(rows[0]->property("color"), QColor(26, 26, 26));
    EXPECT_EQ(rows[1]->property("color"), QColor(20, 32, 41));
    EXPECT_THAT(Text(Engine::Find(rows[1], "Time")).toStdString(), StartsWith("Expires "));
    EXPECT_EQ(Engine::Find(rows[3], "Time")->property("text"), "");
    EXPECT_FALSE(Shown(Engine::Find(rows[2], "subtitle")));
    EXPECT_THAT(Engine::Find(rows[1], "Button/Text")->property("text").toString().toStdString(),
                StartsWith("2.5k<sprite"));
    // The stored id is that of the last gift in the server's order, gift 3, and not of the bottom
    // row, which is gift 0.
    EXPECT_EQ(LastRendered().toStdString(), gifts.back().giftid());

    std::vector<Proto::Gift::GiftType> claimed;
    QObject listener;
    UI::GiftTabScript::onGiftClaimed.Subscribe(&listener, [&](Proto::Gift::GiftType type) { claimed.push_back(type); });
    // The second row is gift 1, which is why the request is compared with that id.
    Tap(Engine::Find(rows[1], "Button"));
    WaitUntil([&] { return Server().RequestCount("ClaimFloorGift") == 1; });
    EXPECT_EQ(Server().Requests<Proto::Gift::ClaimFloorGiftRequest>("ClaimFloorGift")[0].giftid(), gifts[1].giftid());
    EXPECT_THAT(claimed, ElementsAre(Proto::Gift::POWER));
    EXPECT_EQ(All("GiftTab").size(), 3);
    // The claim answers where it was made once the server has granted it: what it gave rises from the button, and
    // the top bar counts it.
    WaitShown("ClaimedGift");
    EXPECT_THAT(Get("ClaimedGift/Amount")->property("text").toString().toStdString(), StartsWith("+2.5k<sprite"));
    Pass(0.3);
    Screenshot("gift-claimed");
    const int energy = State().GetUserProfile()->energy();
    // The rows were collected before the first claim, so index 3 still means the undated gift,
    // although only three rows remain.
    Tap(Engine::Find(rows[3], "Button"));
    WaitUntil([&] { return State().GetUserProfile()->energy() == energy + 15; });
    Step(2);
    EXPECT_THAT(Text("energyCount").toStdString(), StartsWith(std::to_string(energy + 15) + "/"));
    Pass(2);
    EXPECT_FALSE(Shown("ClaimedGift"));

    Tap("GiftSubScreen/BackButton");
    Pass(1);
    EXPECT_TRUE(Shown("BetControls/GiftButton"));
    // Two gifts are still unclaimed here, so the badge stands for unseen gifts, not for waiting
    // ones.
    EXPECT_FALSE(Shown("NewGift"));
}

TEST_P(GiftInboxInEdition, ARefusedClaimPromisesNothing) {
    OpenFloor();
    OpenInbox();
    log.Expect("ClaimGiftAsync error");
    // The failure must be in place before the tap, or the claim would be granted.
    Server().Fail("ClaimFloorGift", Standin::Code::NotFound);
    const int energy = State().GetUserProfile()->energy();
    Tap("GiftTab/Button");
    WaitUntil([&] { return Server().RequestCount("ClaimFloorGift") == 1; });
    Pass(0.5);
    // The row goes as the claim leaves, but nothing rises from it: the server gave nothing.
    EXPECT_EQ(All("GiftTab").size(), 3);
    EXPECT_TRUE(All("ClaimedGift").isEmpty());
    EXPECT_EQ(State().GetUserProfile()->energy(), energy);
}

TEST_P(GiftInboxInEdition, AnEmptyInboxSaysSoAndKeepsTheLastSeenGift) {
    OpenFloor();
    // Set after the floor has opened, so nothing done during the start can replace it. Opening the
    // empty inbox must leave it as it is.
    Platform::Prefs().SetString("last-gift-rendered", "earlier");
    Server().WithWorld([](Standin::World& world) { world.account.gifts.clear(); });
    OpenInbox();
    Screenshot("gift-inbox-empty");
    EXPECT_THAT(Text("NoGifts").toStdString(), HasSubstr("No gifts"));
    EXPECT_EQ(LastRendered(), "earlier");
    EXPECT_FALSE(Engine::IsActiveSelf(Get("NewGift")));
}

IN_EVERY_EDITION(GiftInboxInEdition);

} // namespace
