/*
 * Checks the purchase sheet, the rewarded video and the picture picker that the system layer puts
 * over the game. Open builds a small scene with a button named Behind under that layer, and the
 * tests use it as a probe: tapping it throws while something covers it and works once the cover is
 * gone. Handlers append each outcome to events, which is compared as a whole, so a missing, extra
 * or misplaced outcome fails.
 */
#include "config/GameConfig.h"
#include "config/Product.h"
#include "platform/Services.h"
#include "tests/platform/ScriptedPeer.h"
#include "tests/support/driver/Driver.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/system/VideoPlaceholder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace UI {
namespace {

using Config::GameType;

class SystemLayer : public Testing::Driver {
protected:
    void Open(GameType edition, const QString& language) {
        // The edition comes first, ahead of the product name, the services and the scene that are
        // set up under it. Services and runtime are optionals so that they can be built here and
        // not with the fixture.
        Config::GameConfig::SelectEdition(edition);
        services.emplace(Platform::Services::Options{Config::Product::Name(), _rewardServer.Url(), true});
        Attach(_runtime.emplace());
        // Later siblings are drawn above earlier ones in QML, so the system layer has to stay last
        // to cover the button. The localization manager is part of the scene, which is why its
        // instance is used only after loading.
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

    // Takes the scene down while the services, the server and the members of derived fixtures
    // still exist. Left to the destructors, members of a derived fixture would go before the
    // runtime does.
    void TearDown() override { _runtime.reset(); }

    QObject owner;
    std::optional<Platform::Services> services;
    QStringList events;

private:
    Platform::ScriptedPeer _rewardServer{Platform::ScriptedPeer::Answers("200 OK\r\n\r\n")};
    std::optional<Engine::Runtime> _runtime;
};

// The price is the ending expected in the sheet, so the Arabic look checks only the currency. The
// picker tests leave it empty because they never read it.
struct Look {
    GameType edition;
    const char* language;
    const char* price;
};

// PrintToStringParamName uses this text as the end of the test name. Two looks with the same
// language in one suite would therefore clash.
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
    // Only the ending is compared, which leaves room for other text before the amount: 4.99 in
    // English, 4,99 in German.
    EXPECT_THAT(Text("TestPurchase/Price").toStdString(), testing::EndsWith(GetParam().price));
    EXPECT_ANY_THROW(Tap("Behind"));
    Screenshot("test-purchase");
    Tap("TestPurchase/CancelButton");
    // Tapped with no wait in between, so the sheet must let taps through as soon as it is
    // cancelled.
    Tap("Behind");

    store.InitiatePurchase("shop_5");
    Step();
    Tap("TestPurchase/BuyButton");
    Tap("Behind");
    // A cancelled purchase counts as a failed one, so the first round gives "failed" and the
    // second "paid".
    EXPECT_EQ(events, (QStringList{"failed", "paid"}));
}

TEST_P(EveryLook, TheSheetSaysWhatIsBoughtBeyondTheKindOfGoods) {
    Platform::StoreService& store = Platform::Store();
    store.Initialize({"shop_5", "season_pass_7"});
    Step();
    for (const char* product : {"shop_5", "season_pass_7"}) {
        store.InitiatePurchase(product);
        Wait(0.5);
        // For shop_5 the English title is "Handful of gems", and the name shown with it has to be
        // a different text.
        EXPECT_NE(Text("TestPurchase/ProductTitle"), Text("TestPurchase/Name")) << product;
        Tap("TestPurchase/CancelButton");
        Step();
    }
}

TEST_P(EveryLook, AVideoRewardsOnlyWhenItRunsItsWholeLength) {
    // Half a second short of the full length, where no reward may have come yet. The video then
    // has one more second to disappear and give it.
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
    // The list holds one placement only, so the video closed after 2.2 seconds brought no reward,
    // not even late.
    EXPECT_EQ(events, QStringList{"Watched"});
}

/// A home with a pictures folder: a picture, a text, and a folder with a picture whose name is in capitals.
class PicturePicking : public EveryLook {
protected:
    void SetUp() override {
        // The base fixture runs first, so the home folder is replaced when the services already
        // exist and before a picker is opened.
        EveryLook::SetUp();
        _home = qgetenv("HOME");
        qputenv("HOME", _folder.path().toLocal8Bit());
        QDir(_folder.path()).mkpath("Pictures/Holiday");
        for (const char* name : {"Pictures/crest.png", "Pictures/notes.txt", "Pictures/Holiday/BEACH.JPG"}) {
            // Opening for writing creates the files but leaves them empty, so the picker can
            // recognize a picture only by its name.
            QFile file(_folder.filePath(name));
            ASSERT_TRUE(file.open(QFile::WriteOnly));
        }
    }

    void TearDown() override {
        // The variable belongs to the whole process. Without this, later tests would look for
        // their home in a temporary folder that is deleted with the fixture.
        qputenv("HOME", _home);
        EveryLook::TearDown();
    }

    void Request() {
        // Registers the callback and then raises the dialog signal by hand with the accepted
        // types, which opens the picker. A chosen file arrives in events as its path, a cancelled
        // request as an empty string.
        Platform::Picker().PickFile({}, &owner, [this](const QString& path) { events.append(path); });
        services->picker.OnDialogWanted.Raise({"image/png", "image/jpeg"});
        Wait(0.5);
    }

    QStringList Entries() const {
        QStringList names;
        for (QQuickItem* row : All("PicturePicker/Entry"))
            names.append(Text(Engine::Find(row, "Name")));
        return names;
    }

    // Reaches FAIL only when no row matched. That macro returns without a value, so the method has
    // to stay void.
    void TapEntry(const QString& name) {
        for (QQuickItem* row : All("PicturePicker/Entry")) {
            if (Text(Engine::Find(row, "Name")) == name)
                return Tap(row);
        }
        FAIL() << "No entry " << name.toStdString();
    }

    QString Path(const QString& name) const { return _folder.filePath(name); }

private:
    QTemporaryDir _folder;
    QByteArray _home;
};

INSTANTIATE_TEST_SUITE_P(, PicturePicking,
                         testing::Values(Look{GameType::Tirn, "English", ""}, Look{GameType::Talsena, "German", ""},
                                         Look{GameType::Drovaline, "Arabic", ""}),
                         testing::PrintToStringParamName());

TEST_P(PicturePicking, WalksThePictureFoldersAndAnswersWithTheFileTapped) {
    Request();
    EXPECT_EQ(Text("PicturePicker/Folder"), "Pictures");
    EXPECT_EQ(Entries(), (QStringList{"Holiday", "crest.png"})) << "folders first, and no file of another kind";
    EXPECT_ANY_THROW(Tap("Behind"));
    Screenshot("file-picker");

    TapEntry("Holiday");
    Step(2);
    EXPECT_EQ(Text("PicturePicker/Folder"), "Holiday");
    // The types ask for png and jpeg, yet the name in capitals is listed, so the ending is matched
    // without regard to case.
    EXPECT_EQ(Entries(), QStringList{"BEACH.JPG"});
    Tap("PicturePicker/UpButton");
    Step(2);
    EXPECT_EQ(Entries(), (QStringList{"Holiday", "crest.png"}));
    Tap("PicturePicker/UpButton");
    Step(2);
    // One level above the pictures is the home folder, which holds just the one folder made by the
    // fixture.
    EXPECT_EQ(Entries(), QStringList{"Pictures"});
    TapEntry("Pictures");
    Step(2);
    TapEntry("crest.png");
    Step(2);
    Tap("Behind");
    // Walking up and down the folders must not answer the request; only the tap on a file does,
    // with its full path.
    EXPECT_EQ(events, QStringList{Path("Pictures/crest.png")});
}

TEST_P(PicturePicking, TheCloseButtonEscapeAndTheBackKeyCancel) {
    // Without a pictures folder there is nothing to list, so the picker has to show its empty
    // text.
    QDir(Path("Pictures")).removeRecursively();
    for (const auto& cancel :
         std::initializer_list<std::function<void()>>{[this] { Tap("PicturePicker/CloseButton"); },
                                                      [this] { Key(Qt::Key_Escape); }, [this] { Key(Qt::Key_B); }}) {
        Request();
        EXPECT_TRUE(Shown("PicturePicker/EmptyText")) << "the home folder holds no picture";
        Screenshot("file-picker-empty");
        cancel();
        Wait(0.5);
        Tap("Behind");
    }
    EXPECT_EQ(events, (QStringList{"", "", ""}));
}

} // namespace
} // namespace UI
