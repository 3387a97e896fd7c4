#include "config/GameConfig.h"
#include "config/Product.h"
#include "platform/Services.h"
#include "tests/platform/ScriptedPeer.h"
#include "tests/support/driver/Driver.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/system/VideoPlaceholder.h"

namespace UI {
namespace {

using Config::GameType;

class SystemLayer : public Testing::Driver {
protected:
    void Open(GameType edition, const QString& language) {
        Config::GameConfig::SelectEdition(edition);
        services.emplace(Platform::Services::Options{Config::Product::Name(), _rewardServer.Url(), true});
        Attach(_runtime.emplace());
        Load(R"(import Pitchhaven.Kit; import Pitchhaven.Localization; import Pitchhaven.Shell
                Item {
                    anchors.fill: parent
                    LocalizationManager {}
                    Picture { anchors.fill: parent; source: Theme.art("backdrop"); aspect: Picture.Crop }
                    GameButton { objectName: "Behind"; anchors.centerIn: parent }
                    SystemLayer {}
                })");

        log.Allow("Not an http or https address");
        LocalizationManager& texts = LocalizationManager::Instance();
        texts.GetAllLanguagePacks({});
        texts.SetLanguage(language);
        texts.RenderCurrentlySetLanguage();
    }

    void TearDown() override { _runtime.reset(); }

    QObject owner;
    std::optional<Platform::Services> services;
    QStringList events;

private:
    Platform::ScriptedPeer _rewardServer{Platform::ScriptedPeer::Answers("200 OK\r\n\r\n")};
    std::optional<Engine::Runtime> _runtime;
};

struct Look {
    GameType edition;
    const char* language;
    const char* price;
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << look.language;
}

class EveryLook : public SystemLayer, public testing::WithParamInterface<Look> {
protected:
    void SetUp() override { Open(GetParam().edition, GetParam().language); }
};

INSTANTIATE_TEST_SUITE_P(, EveryLook,
                         testing::Values(Look{GameType::Tirn, "English", "4.99 EUR"},
                                         Look{GameType::Talsena, "German", "4,99 EUR"},
                                         Look{GameType::Drovaline, "Arabic", "EUR"}),
                         testing::PrintToStringParamName());

TEST_P(EveryLook, TheSheetCoversTheGameUntilThePurchaseIsCancelledOrPaid) {
    Platform::StoreService& store = Platform::Store();
    store.OnPurchased.Subscribe(&owner, [this] { events.append("paid"); });
    store.OnPurchaseFailed.Subscribe(&owner, [this] { events.append("failed"); });
    store.Initialize({"shop_5"});
    Step();

    store.InitiatePurchase("shop_5");
    Wait(0.5);
    EXPECT_EQ(Text("TestPurchase/ProductTitle"), "Handful of gems");
    EXPECT_THAT(Text("TestPurchase/Price").toStdString(), testing::EndsWith(GetParam().price));
    EXPECT_ANY_THROW(Tap("Behind"));
    Screenshot("test-purchase");
    Tap("TestPurchase/CancelButton");
    Tap("Behind");

    store.InitiatePurchase("shop_5");
    Step();
    Tap("TestPurchase/BuyButton");
    Tap("Behind");
    EXPECT_EQ(events, (QStringList{"failed", "paid"}));
}

TEST_P(EveryLook, AVideoRewardsOnlyWhenItRunsItsWholeLength) {
    constexpr double kAlmostAll = VideoPlaceholder::kLengthSeconds - 0.5;
    Platform::RewardedVideoService& ads = Platform::Ads();
    ads.OnRewarded.Subscribe(&owner, [this](const QString& placement) { events.append(placement); });
    ads.Initialize({});
    ads.LoadVideo();

    ads.ShowVideo("Abandoned");
    Wait(2.2);
    EXPECT_ANY_THROW(Tap("Behind"));
    Screenshot("rewarded-video");
    Tap("RewardedVideo/CloseButton");
    Tap("Behind");

    ads.ShowVideo("Watched");
    Wait(kAlmostAll);
    EXPECT_TRUE(events.isEmpty());
    WaitGone("RewardedVideo/Video", 1);
    EXPECT_EQ(events, QStringList{"Watched"});
}

TEST_P(EveryLook, DismissingTheFileDialogCancelsTheRequest) {
    for (int request = 0; request < 2; ++request) {
        Platform::Picker().PickFile({}, &owner, [this](const QString& path) { events.append(path); });
        services->picker.OnDialogWanted.Raise({"image/png", "image/jpeg"});
        Wait(0.5);
        Screenshot("file-dialog");
        Key(Qt::Key_Escape);
        Wait(0.5);
        Tap("Behind");
    }
    EXPECT_EQ(events, (QStringList{"", ""}));
}

} // namespace
} // namespace UI
