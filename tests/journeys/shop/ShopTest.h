/*
 * Gives the shop journeys their shared steps: opening the shop, paying on the store's sheet,
 * watching a video, and comparing the wallet. Balances are read twice, from the server's account
 * and from the top bar's text, so a test can tell a wrong grant from a stale display.
 */
#pragma once

#include "network/MyIAPManager.h"
#include "platform/Services.h"
#include "tests/support/GameTest.h"
#include "ui/shell/system/VideoPlaceholder.h"

namespace Testing {

struct Wallet {
    int energy = 0;
    int gems = 0;

    bool operator==(const Wallet&) const = default;
    Wallet operator+(const Wallet& other) const { return {energy + other.energy, gems + other.gems}; }
    // GoogleTest finds this by argument lookup and prints readable amounts when two wallets
    // differ.
    friend void PrintTo(const Wallet& wallet, std::ostream* out) {
        *out << wallet.energy << " energy, " << wallet.gems << " gems";
    }
};

class ShopTest : public GameTest {
protected:
    using GameTest::GameTest;

    static Platform::Services& Services() { return Platform::Services::Current(); }

    void EditShop(const std::function<void(Proto::Settings::Shop&)>& edit) {
        Server().WithWorld([&](Standin::World& world) { edit(*world.rules.mutable_shop()); });
    }

    void OpenShop() {
        Tap("BottomBar/ShopButton");
        Step(3);
    }

    // Leaves for another page first, so the shop is entered anew.
    void ReopenShop() {
        Tap("BottomBar/ReferralsButton");
        OpenShop();
    }

    void Choose(const QString& path) {
        ScrollTo(path);
        Tap(path);
    }

    /// Taps an offer and pays on the store's sheet.
    void Pay(const QString& path) {
        Choose(path);
        Tap("TestPurchase/BuyButton");
        Step(3);
    }

    void WatchVideo(const QString& path) {
        Choose(path);
        FastForward(UI::VideoPlaceholder::kLengthSeconds);
        WaitGone("RewardedVideo/Video");
    }

    /// Lets a purchase effect run out.
    void FinishEffect() { FastForward(4); }

    Wallet OnServer() {
        return Server().WithWorld([](Standin::World& world) {
            return Wallet{world.account.energy, world.account.gems};
        });
    }

    Wallet OnTopBar() const {
        // Keeps what stands before the slash and drops the commas: "1,250/85" becomes 1250. Text
        // that is no number becomes 0.
        const auto number = [this](const char* path) { return Text(path).section('/', 0, 0).remove(',').toInt(); };
        return {number("TopBar/energyCount"), number("TopBar/gemCount")};
    }

    void ExpectWallet(const Wallet& expected) {
        EXPECT_EQ(OnServer(), expected);
        EXPECT_EQ(OnTopBar(), expected);
    }
};

} // namespace Testing
