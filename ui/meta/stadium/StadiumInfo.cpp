/*
 * Derives the stadium's name, level and capacity from the cached team. The figures read a copy of
 * the facility records that is made on first use and dropped by ClearCache, while the info objects
 * per facility are created on demand and kept.
 */
#include "ui/meta/stadium/StadiumInfo.h"

#include "network/Saturate.h"
#include "network/StateManager.h"

#include <algorithm>

namespace UI::Meta {

QString StadiumInfo::Name() const {
    return _sm.GetPlayerTeamName() + ' ' + _sm.GetTerm("misc.stadium");
}

int StadiumInfo::Level() const {
    qint64 level = 0;
    for (const auto& facility : FacilitiesData())
        level += facility.level();
    return Network::Saturate(level);
}

int StadiumInfo::Capacity() const {
    double capacity = BaseCapacity;
    for (const auto& facility : FacilitiesData()) {
        // Level n adds n increments, so the levels of a facility sum up as a triangular number.
        const double level = facility.level();
        // A facility at level 3 adds 10 * 3 * 4 / 2 = 60, which alone lifts the base of 100 to
        // 160.
        capacity += CapacityContributionIncrementPerLevel * level * (level + 1) / 2;
    }
    return Network::Saturate(capacity);
}

const std::vector<Proto::Team::TeamStadiumFacility>& StadiumInfo::FacilitiesData() const {
    // The list is created before the team is looked up, so a missing team is cached too, as an
    // empty list.
    if (!_stadiumFacilities) {
        _stadiumFacilities.emplace();
        if (const auto team = _sm.GetPlayerTeam())
            _stadiumFacilities->assign(team->stadiumfacilities().begin(), team->stadiumfacilities().end());
    }
    return *_stadiumFacilities;
}

StadiumFacilityInfo& StadiumInfo::GetFacilityInfo(Proto::Settings::StadiumFacilityId id) {
    return GetFacilityInfo(StadiumFacilityType::ComparisonKey(id));
}

StadiumFacilityInfo& StadiumInfo::GetFacilityInfo(const StadiumFacilityType::ComparisonKey& key) {
    // An existing key constructs nothing. Map nodes never move, so references handed out earlier
    // survive later insertions.
    return _facilityInfos.try_emplace(key, _sm, key, [this] { return GetConstructionRestrictions(); }).first->second;
}

ConstructionRestrictions StadiumInfo::GetConstructionRestrictions() const {
    const bool building = std::ranges::any_of(
        FacilitiesData(), [](const auto& facility) { return facility.status() == Proto::Team::CONSTRUCTION; });
    return building ? ConstructionRestrictions::SimultaneousConstructionForbidden : ConstructionRestrictions::None;
}

void StadiumInfo::ClearCache() {
    _stadiumFacilities.reset();
    // The infos are cleared in place, not erased, because cards keep pointers to them.
    for (auto& [key, info] : _facilityInfos)
        info.ClearCache();
}

} // namespace UI::Meta
