/*
 * Overrides the background step of the base row's Render: advancing rows get pictures for both
 * halves of MedalBcg, picked by position.
 */
#include "ui/meta/league/table/TableLeagueDrovaline.h"

#include "engine/widgets/Picture.h"

namespace UI::Meta {

void TableLeagueDrovaline::RenderBcg() {
    constexpr int kBelowThePodium = 3;
    constexpr QColor kAdvancingColor(78, 95, 33, 230);
    if (Advancing) {
        // Place 2 takes picture 1; places 4 and 7 both take picture 3, the shared one.
        Part<Engine::Picture>("MedalBcg/Left")->SetSource(_leftBcgs.value(std::min(Position - 1, kBelowThePodium)));
        auto* right = Part<Engine::Picture>("MedalBcg/Right");
        if (IsFirstThree())
            right->SetSource(_rightBcgs.value(Position - 1));
        else
            right->SetColor(kAdvancingColor);
    }
    // Returns at once for an advancing row; for the others it hides MedalBcg and colours the
    // stripe.
    TableLeague::RenderBcg();
}

} // namespace UI::Meta
