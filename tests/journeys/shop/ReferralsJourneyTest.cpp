/*
 * Walks through the referrals screen: sharing the player's own code, claiming a friend's reward,
 * redeeming another player's code, and the list with its order, its failure and its guest state.
 * The tests set up the server's reply or the sign-in first and then call Open, which loads the
 * list. TapAndSettle lets the screen come to rest before the next check.
 */
#include "engine/widgets/Button.h"
#include "tests/journeys/shop/ShopTest.h"
#include "tests/support/LookSteps.h"
#include "tests/support/TeamSteps.h"
#include "ui/meta/referrals/ReferralsScreen.h"

namespace {

using Standin::World;
using testing::ElementsAre;
using Testing::Wallet;
using Testing::TeamSteps::Column;
using Testing::TeamSteps::TapAndSettle;

class Referrals : public Testing::ShopTest {
protected:
    using ShopTest::ShopTest;

    // Also works with the screen already open, where it loads the list again; the list test relies
    // on this after each new reply.
    void Open() { TapAndSettle(*this, "BottomBar/ReferralsButton"); }
    // Tells whether a button reacts, which Shown does not: a visible button can be inert.
    bool CanTap(const char* button) { return Get<Engine::Button>(button)->IsInteractable(); }
};

class ReferralsInEdition : public Referrals, public testing::WithParamInterface<Config::GameType> {
protected:
    ReferralsInEdition() : Referrals(GetParam()) {}
};

TEST_P(ReferralsInEdition, APlayerSharesClaimsAndRedeems) {
    StartGame();
    const Wallet before = OnServer();
    // Makes this count as the first look, so that Open brings up the popup closed below.
    Platform::Prefs().DeleteKey(UI::Meta::ReferralsScreen::FIRST_LOOK_PREFS_KEY);
    Open();
    TapAndSettle(*this, "PopupLayer/CloseButton");
    Screenshot("referrals");
    Tap("InviteTab/CodeField");
    EXPECT_EQ(Platform::Clipboard().Text().toStdString(), State().GetUserProfile()->referralcode());
    WaitGone("CopyInfoPopup");

    // Read before the claim, because the claimed friend is then shown under ClaimedState.
    const QString name = Text("Friend/Name");
    TapAndSettle(*this, "Friend/Claim");
    EXPECT_EQ(Text("ClaimedState/Player"), name);
    EXPECT_EQ(All("Friend/Claim").size(), 1);
    Screenshot("referrals-claimed");
    FastForward(5);
    ExpectWallet(before + Wallet{.gems = 100});

    TapAndSettle(*this, "RedeemState/Claim");
    // With no code entered there is nothing to collect.
    EXPECT_FALSE(CanTap("CollectButton"));
    log.Expect("AddReferral error");
    Type("ReferralsRedeemPopup/InputField", "nonsense");
    TapAndSettle(*this, "CollectButton");
    EXPECT_TRUE(Shown("WrongCode"));
    Screenshot("referrals-redeem");

    // The code must belong to somebody else, here the captain of another team.
    const auto code = Server().WithWorld([](World& world) { return world.TeamById("team-2").captain->referralCode; });
    // Pasted in lower case, so a code must be accepted whatever the case of its letters.
    Platform::Clipboard().SetText(QString::fromStdString(code).toLower());
    Tap("Paste");
    TapAndSettle(*this, "CollectButton");
    TapAndSettle(*this, "ReferralsRewardPopup/CollectButton");
    FinishEffect();
    EXPECT_FALSE(Shown("PopupDim"));
    EXPECT_TRUE(Shown("NeutralState"));
    // Counted from the start: 100 gems for the friend and 50 for the redeemed code.
    ExpectWallet(before + Wallet{.gems = 150});
    Screenshot("referrals-neutral");

    EXPECT_EQ(Platform::Prefs().GetInt("ReferralsOpened"), 1);

    // After a new start the screen must still know that a code was redeemed and not offer it
    // again.
    StartGame();
    Open();
    EXPECT_TRUE(Shown("NeutralState"));
}

IN_EVERY_EDITION(ReferralsInEdition);

TEST_P(ReferralsInEdition, TheListPutsRewardsFirstAndRecoversFromAFailure) {
    StartGame();
    Server().Script("GetReferrals", Proto::Profile::ListReferralUsersResponse());
    Open();
    // An empty list is not an error, so neither a message nor a row appears.
    EXPECT_FALSE(Shown("StateText") || Shown("Friend"));
    Screenshot("referrals-empty");

    log.Expect("ListReferrals error");
    Server().Fail("GetReferrals", Standin::Code::Unavailable);
    Open();
    EXPECT_EQ(Text("StateText"), State().GetTerm("misc.popups.error.title"));

    Proto::Profile::ListReferralUsersResponse list;
    for (const auto& [name, level, rewarded] :
         {std::tuple{"a", 3, true}, {"b", 7, true}, {"<b>c", 5, false}, {"d", 5, false}, {"e", 9, false}}) {
        // The reply keeps friends with a reward to claim in a list of their own.
        auto& player = rewarded ? *list.add_rewardusers() : *list.add_users();
        player.set_userid("user-2");
        player.set_username(name);
        player.set_country("CZE");
        player.set_level(level);
    }
    Server().Script("GetReferrals", list);
    Open();
    // Friends with a reward come first, and within both groups the higher level leads: b (7)
    // before a (3), then e (9). The two at level 5 keep the order of the reply. The name with a
    // tag in it must appear as plain text.
    EXPECT_THAT(Column(*this, "Friend/Name"), ElementsAre("b", "a", "e", "<b>c", "d"));
    EXPECT_THAT(Column(*this, "Friend/Position"), ElementsAre("1.", "2.", "3.", "4.", "5."));
    EXPECT_EQ(All("Friend/Claim").size(), 2);

    log.Expect("ClaimReferral error");
    TapAndSettle(*this, "Friend/Claim");
    // A refused claim must not look like a successful one.
    EXPECT_FALSE(Shown("ClaimedState"));
    TapAndSettle(*this, "Friend");
    EXPECT_TRUE(Shown("ProfileSubScreen"));
    EXPECT_EQ(State().CurrentViewedPlayer, "user-2");
}

TEST_P(ReferralsInEdition, AGuestCannotTakePart) {
    log.Expect("Fallback to guest login");
    Prepare();
    // The cancelled sign-in has to be in place before StartGame, where it makes the client fall
    // back to a guest login.
    Services().gameServices.SimulateAnswer(Platform::SignInStatus::Canceled);
    StartGame();
    Open();
    EXPECT_TRUE(Shown("GuestLoginMessage") && Shown("CodeField/Shader"));
    EXPECT_FALSE(CanTap("RedeemState/Claim") || Shown("StateText"));
    EXPECT_EQ(Text("CodeField/Code"), "");
    // A guest's client must not even ask for the list.
    EXPECT_EQ(Server().RequestCount("GetReferrals"), 0);
    Screenshot("referrals-guest");
}

TEST_P(ReferralsInEdition, FitInEveryLanguage) {
    StartGame();
    Testing::InOtherLanguages(*this, [this](const QString& language) {
        Open();
        // The English word must be gone, which shows that the text was translated before its fit
        // is checked.
        EXPECT_FALSE(Text("InviteTab/Condition").contains("friend"));
        Screenshot("referrals-" + language);
        Testing::ExpectNothingElided(*this, "ReferralsSubScreen");
    });
}

} // namespace
