/*
 * Fills one line of the stadium's summary with the bonus of the facility that its property names.
 */
#include "ui/meta/stadium/screen/StadiumStat.h"

#include "engine/widgets/Label.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/meta/stadium/StadiumInfo.h"

namespace UI::Meta {

void StadiumStat::Render() {
    const StadiumFacilityType::ComparisonKey key(_facilityType);
    const StadiumFacilityInfo& info = Network::StateManager::Instance().GetStadiumInfo().GetFacilityInfo(key);
    // Set on every call, in both directions, so a hidden line returns once its facility can be
    // shown.
    Engine::SetActive(Item(), info.CanBeShown());
    if (!info.CanBeShown())
        return;
    Find<LocalizedText>("BonusName")->SetText(info.BonusName());
    Find<Engine::Label>("BonusValue")->SetText(info.BonusRewardText());
}

} // namespace UI::Meta
