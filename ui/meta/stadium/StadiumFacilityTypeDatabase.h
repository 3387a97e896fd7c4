#pragma once

#include "ui/meta/stadium/StadiumFacilityType.h"

#include <vector>

namespace UI::Meta {

/// The seven facilities that the game can show.
class StadiumFacilityTypeDatabase {
public:
    StadiumFacilityTypeDatabase();

    /// Null for an unknown facility.
    const StadiumFacilityType* FindByKey(const StadiumFacilityType::ComparisonKey& key) const;
    const StadiumFacilityType* FindByServerId(Proto::Settings::StadiumFacilityId id) const;

private:
    std::vector<StadiumFacilityType> _facilityTypes;
};

} // namespace UI::Meta
