/*
 * Checks small helpers of the shell: anchors and margins of rectangles, lookups in maps, lists and
 * messages, and the comparison of resource amounts. Only the rectangle tests load a scene, a box
 * of 100 by 40 in a parent of 1000 by 800.
 */
#include "engine/geometry/RectTransform.h"
#include "tests/support/driver/Driver.h"
#include "ui/shell/util/Collections.h"
#include "ui/shell/util/RectTransformExtensions.h"
#include "ui/shell/util/ResourceManager.h"
#include "ui/shell/util/StadiumExtensionsUtil.h"

namespace Testing {
namespace {

using namespace UI;
using namespace UI::RectTransformExtensions;

class Rectangles : public Driver {
protected:
    void SetUp() override {
        Load("Item { width: 1000; height: 800; Item { objectName: 'Box'; width: 100; height: 40; RectTransform {} } }");
        rect = Get<Engine::RectTransform>("Box");
    }

    Engine::RectTransform* rect = nullptr;
};

TEST_F(Rectangles, GlideToAPreset) {
    const Engine::Tween tween = SetAnchor(rect, AnchorPresets::HorStretchTop, 0, -190, 0.5, QEasingCurve::OutCubic);
    Wait(0.25);
    EXPECT_TRUE(tween.IsRunning());
    Wait(0.3);
    // Anchors count upwards, so y 1 is the top edge and an offset of -190 lies below it.
    EXPECT_EQ(rect->AnchorMin(), QPointF(0, 1));
    EXPECT_EQ(rect->AnchorMax(), QPointF(1, 1));
    EXPECT_EQ(rect->AnchoredPosition(), QPointF(0, -190));

    // 99 names no preset; the anchors then end at zero and do not keep the values set above.
    SetAnchor(rect, AnchorPresets(99), 0, 0, 0.1, QEasingCurve::Linear);
    Wait(0.2);
    EXPECT_EQ(rect->AnchorMax(), QPointF(0, 0));
}

TEST_F(Rectangles, MarginsCountInwards) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    ModifyLeft(rect, 10);
    ModifyRight(rect, 20);
    ModifyTop(rect, 30);
    ModifyBottom(rect, 40);
    // The width is 1000 - 10 - 20 = 970 and the height 800 - 30 - 40 = 730.
    EXPECT_EQ(QRectF(rect->Item()->position(), rect->Size()), QRectF(10, 30, 970, 730));
}

TEST(Lookups, GiveTheFirstMatchOrNone) {
    const std::map<int, QString> packs{{1, "small"}, {2, "large"}, {3, "large"}};
    // Keys 2 and 3 both hold the value, and the lower one wins. A missing value gives 0, which
    // looks the same as a real key 0.
    EXPECT_EQ(KeyByValue(packs, QString("large")), 2);
    EXPECT_EQ(KeyByValue(packs, QString("huge")), 0);

    // An empty list of wanted strings counts as contained; otherwise every one must be present.
    EXPECT_TRUE(ContainsMultipleStrings({"a", "b"}, {}));
    EXPECT_FALSE(ContainsMultipleStrings({"a", "b"}, {"b", "c"}));

    Proto::Team::GetTeamResponse team;
    team.add_stadiumfacilities()->set_id(Proto::Settings::MAINTENANCE);
    // The result points into the message itself, so it is valid only as long as that entry is.
    EXPECT_EQ(StadiumExtensionsUtil::GetById(team.stadiumfacilities(), Proto::Settings::MAINTENANCE),
              &team.stadiumfacilities(0));
    EXPECT_EQ(StadiumExtensionsUtil::GetById(team.stadiumfacilities(), 99), nullptr);
}

TEST(Resources, AreModifiedWhenEitherAmountDiffers) {
    Proto::Profile::GetMyProfileResponse profile;
    profile.set_hardcurrency(5);
    profile.set_energy(70);
    const ResourceManager snapshot{ResourceManager::PlayerResources(profile)};
    EXPECT_FALSE(snapshot.ResourcesWereModified(5, 70));
    // The snapshot keeps 70 when the profile changes, so a difference in energy alone is enough.
    profile.set_energy(71);
    EXPECT_TRUE(snapshot.ResourcesWereModified(profile));
}

} // namespace
} // namespace Testing
