#pragma once

#include "ui/meta/stadium/StadiumFacilityInfo.h"

#include <map>
#include <vector>

namespace UI::Meta {

/// The own team's stadium. Without a cached team it reads as a stadium without facilities.
class StadiumInfo {
public:
    static constexpr int BaseCapacity = 100;
    static constexpr int CapacityContributionIncrementPerLevel = 10;

    explicit StadiumInfo(Network::StateManager& sm) : _sm(sm) {}
    Q_DISABLE_COPY_MOVE(StadiumInfo)

    /// Plain text: it holds the team's name, which a player wrote.
    QString Name() const;
    int Level() const;
    int Capacity() const;
    /// All of the team's records, also those that cannot be shown. Lasts until the next team refresh.
    const std::vector<Proto::Team::TeamStadiumFacility>& FacilitiesData() const;

    /// The same object for the same facility, as long as the stadium lives.
    StadiumFacilityInfo& GetFacilityInfo(Proto::Settings::StadiumFacilityId id);
    StadiumFacilityInfo& GetFacilityInfo(const StadiumFacilityType::ComparisonKey& key);

    /// A team may have one construction running at a time.
    ConstructionRestrictions GetConstructionRestrictions() const;

    /// Called whenever the cached team is replaced.
    void ClearCache();

private:
    Network::StateManager& _sm;
    std::map<StadiumFacilityType::ComparisonKey, StadiumFacilityInfo> _facilityInfos;
    mutable std::optional<std::vector<Proto::Team::TeamStadiumFacility>> _stadiumFacilities;
};

} // namespace UI::Meta
