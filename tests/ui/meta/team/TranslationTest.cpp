/*
 * Walks through the team screens in a narrow window, once for each edition and language, and
 * checks that no visible text is cut off. It first visits the views of a team member, then leaves
 * the team to reach those of a player without one. Each stop also takes a screenshot named after
 * the language and the view.
 */
#include "engine/widgets/Label.h"
#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/ui/meta/team/TeamTest.h"

namespace {

using namespace Testing::TeamSteps;

class TranslationTest : public Testing::TeamTest,
                        public testing::WithParamInterface<std::tuple<Config::GameType, const char*>> {
protected:
    // GetParam is static in GoogleTest, so it can be used here although the base that provides it
    // is constructed later.
    TranslationTest() : TeamTest(std::get<0>(GetParam())) {}

    static const char* Language() { return std::get<1>(GetParam()); }

    // Hidden and empty labels are passed over, and a failure names the label by its path.
    void ExpectEveryTextToFit(const char* view) {
        Screenshot(QString("team-%1-%2").arg(Language(), view));
        for (Engine::Label* label : Engine::FindAllInChildren<Engine::Label>(Get(view)))
            EXPECT_FALSE(Shown(label) && !label->Text().isEmpty() && label->IsElided())
                << Engine::PathOf(label).toStdString();
    }
};

TEST_P(TranslationTest, NoTextIsCutOff) {
    // The language is set both in the player's profile and in the device's stored settings before
    // the start, so that the two agree.
    Server().WithWorld([](Standin::World& world) { world.me.language = Language(); });
    Prepare();
    Platform::Prefs().SetString(Network::StoredKeys::kLanguage, Language());
    StartGame();
    ResizeWindow(480, 1000);
    OpenTeamScreen(*this);
    ExpectEveryTextToFit("TeamSubScreen");
    Tap("PromotionButton");
    ExpectEveryTextToFit("TeamScreen");
    TapAndSettle(*this, "ChatTab");
    ExpectEveryTextToFit("ChatSubScreen");
    TapAndSettle(*this, "TeamPanel/DonateButton");
    ExpectEveryTextToFit("DonateTeamCoinsPopup");
    TapAndSettle(*this, "DonateTeamCoinsPopup/CloseButton");
    TapAndSettle(*this, "EditButton");
    ExpectEveryTextToFit("EditView");
    TapAndSettle(*this, "EditFlagButton");
    ExpectEveryTextToFit("LogoView");

    // The team list and the form for a new team can be reached only without a team, so this has to
    // come last.
    State().LeaveMyTeam();
    WaitShown("TeamList/TeamCard");
    ExpectEveryTextToFit("SelectTeamScreen");
    TapAndSettle(*this, "TeamCard/JoinableTeamName");
    ExpectEveryTextToFit("OtherTeam");
    TapAndSettle(*this, "DefaultPopup/CloseButton");
    TapAndSettle(*this, "CreateTeamButton");
    ExpectEveryTextToFit("CreateTeam");
}

IN_EVERY_EDITION_AND_LANGUAGE(TranslationTest, "German", "Arabic");

} // namespace
