/*
 * Checks what preferences, the device id and secrets look like after a restart, a damaged file, an
 * unwritable path or a missing keyring. Restart reopens the services over the same temporary
 * folder, and a separate FileKeyValueStore shows what has really reached the disk. Expected
 * warnings are taken within the test, since the fixture fails on leftovers.
 */
#include "platform/storage/KeychainCredentialStore.h"
#include "tests/platform/PlatformTest.h"

#include <QDirIterator>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Storage = PlatformTest;

TEST_F(Storage, ValuesOutliveTheRunAndStayApartPerEdition) {
    Prefs().SetInt("count", std::numeric_limits<int>::min());
    Prefs().SetString("name", "نجم \"7\"\n");
    Prefs().SetString("empty", "");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    const QString deviceId = Device().UniqueId();

    // Another product name must not see these values; going back to the default name must bring
    // them all back.
    Restart("Talsena");
    EXPECT_FALSE(Prefs().HasKey("count"));

    Restart();
    EXPECT_EQ(Prefs().GetInt("count"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs().GetString("name"), "نجم \"7\"\n");
    // A stored empty string counts as a value, so the fallback is not used. The next lines read a
    // key as the wrong type, which does give the fallback: "name" holds text, so GetInt returns 3.
    EXPECT_EQ(Prefs().GetString("empty", "fallback"), "");
    EXPECT_FALSE(Prefs().HasKey("gone"));
    EXPECT_EQ(Prefs().GetInt("name", 3), 3);
    EXPECT_EQ(Prefs().GetString("count", "none"), "none");
    EXPECT_EQ(Device().UniqueId(), deviceId);
}

TEST_F(Storage, SaveReturnsOnlyOnceTheLatestChangeIsOnTheDisk) {
    for (int value = 1; value <= 500; ++value)
        Prefs().SetInt("count", value);
    Prefs().Save();

    // Read through a second store while the first is still open, so the value comes from the file
    // and not from the first one's memory.
    EXPECT_EQ(FileKeyValueStore(DataPath("prefs.json")).GetInt("count"), 500);
}

TEST_F(Storage, ADamagedFileIsSetAsideAndThePlayerKeepsTheirIdentity) {
    const QString deviceId = Device().UniqueId();
    // JSON that is cut off, valid JSON whose root is not an object, and an empty file.
    for (const QByteArray content : {"{\"count\": 1", "[1]", ""}) {
        // The services are closed first, so that they cannot write over the damage.
        services.reset();
        QFile file(DataPath("prefs.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        Restart();

        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("set aside")));
        // The damaged bytes are kept whole under the new name, even when there are none.
        EXPECT_EQ(QFileInfo(DataPath("prefs.json.damaged")).size(), content.size());
        EXPECT_FALSE(Prefs().HasKey("count"));
        EXPECT_EQ(Device().UniqueId(), deviceId);
    }
}

TEST_F(Storage, AnUnwritableFileIsReportedAndTheValuesStillServe) {
    // The path uses device.json as a folder, so the file cannot be created.
    FileKeyValueStore store(DataPath("device.json/below-a-file"));
    store.SetInt("count", 2);
    store.Save();

    EXPECT_EQ(store.GetInt("count"), 2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Could not write")));
}

TEST_F(Storage, WithoutAKeyringASecretLivesInMemoryAfterOneWarning) {
    // Both variables must be set before the store is built. The bus address names a socket that
    // does not exist, and the configuration folder lies inside the tree searched below.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + DataPath("no-bus").toUtf8());
    qputenv("XDG_CONFIG_HOME", DataPath("config").toUtf8());
    {
        KeychainCredentialStore keyring("Test");
        EXPECT_EQ(keyring.Read("AuthToken"), "");
        keyring.Write("AuthToken", "s3cret");
        keyring.Write("Other", "s3cret");
        keyring.Delete("Other");
        EXPECT_EQ(keyring.Read("AuthToken"), "s3cret");
        EXPECT_EQ(keyring.Read("Other"), "");
    }

    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No usable keyring")));
    // Searches the whole data folder, including its subfolders, for the secret in plain text.
    for (QDirIterator files(DataPath({}), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("s3cret"));
    }
}

} // namespace
} // namespace Platform
