/*
 * Checks the settings of the editions and the environment variables that override them.
 * SelectEdition sets the record that Current returns, so the tests select an edition before they
 * read. The variables belong to the whole process and are unset again after use.
 */
#include "config/GameConfig.h"

#include "config/Deployment.h"
#include "proto/Messages.h"

#include <gmock/gmock.h>

#include <QScopeGuard>
#include <QUrl>

namespace Config {
namespace {

TEST(GameConfig, EachEditionSignsInAsItselfAndDefaultsToNoRealHostOrKey) {
    for (const GameType edition : {GameType::Tirn, GameType::Talsena, GameType::Drovaline}) {
        GameConfig::SelectEdition(edition);
        const GameConfigSettings& settings = GameConfig::Current();

        EXPECT_EQ(Proto::Auth::GameType_Name(settings.protoGameType), EditionName(edition).toUpper().toStdString());
        for (const QString& address :
             {"//" + settings.BackendDevUrl, settings.BackendProdBlueGreenUrl, settings.LocalizationServerUrl,
              settings.CommunityGroupLink, settings.AppStoreUrl, settings.PlayStoreUrl, Deployment::AdRewardUrl()})
            EXPECT_THAT(QUrl(address).host().toStdString(), testing::EndsWith(".example"));
        EXPECT_TRUE(settings.AdAppKeyProdAndroid.isEmpty());
    }
    // The value 3 must belong to no edition; adding a fourth one would call for another number
    // here.
    EXPECT_THAT([] { GameConfig::GetSettings(static_cast<GameType>(3)); },
                testing::ThrowsMessage<std::out_of_range>("Game type configuration not found."));
}

TEST(GameConfig, TheEnvironmentOverridesTheSharedRecord) {
    // The reference is taken before the edition is selected, to show that the overrides are
    // written into this same record and that earlier references see them.
    const GameConfigSettings& settings = GameConfig::GetSettings(GameType::Talsena);
    qputenv("PITCHHAVEN_LOCALE_URL", "http://127.0.0.1:8000/locale");
    qputenv("PITCHHAVEN_AD_KEY_PROD_ANDROID", "0a1b2c3d4");
    const auto restore = qScopeGuard([] {
        qunsetenv("PITCHHAVEN_LOCALE_URL");
        qunsetenv("PITCHHAVEN_AD_KEY_PROD_ANDROID");
    });

    GameConfig::SelectEdition(GameType::Talsena);

    EXPECT_EQ(&GameConfig::Current(), &settings);
    // The variable has no slash at its end; the setting gains one.
    EXPECT_EQ(settings.LocalizationServerUrl, "http://127.0.0.1:8000/locale/");
    EXPECT_EQ(settings.AdAppKeyProdAndroid, "0a1b2c3d4");
}

// The cases cover a host with a port, a host alone, a bracketed IPv6 address, whose own colons
// must not be taken for the port's, and a blank value, which gives the default host. The variable
// changes in each round, so TimeServer has to read it anew on every call.
TEST(Deployment, TheTimeServerHasTheDaytimePortUnlessOneIsGiven) {
    const struct {
        const char* value;
        const char* host;
        quint16 port;
    } cases[] = {{"127.0.0.1:4013", "127.0.0.1", 4013},
                 {"clock.example", "clock.example", 13},
                 {"[::1]:99", "::1", 99},
                 {" ", "time.pitchhaven.example", 13}};
    for (const auto& [value, host, port] : cases) {
        qputenv("PITCHHAVEN_TIME_SERVER", value);
        EXPECT_EQ(Deployment::TimeServer().host, host) << value;
        EXPECT_EQ(Deployment::TimeServer().port, port) << value;
    }
    qunsetenv("PITCHHAVEN_TIME_SERVER");
}

} // namespace
} // namespace Config
