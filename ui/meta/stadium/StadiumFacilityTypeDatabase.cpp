/*
 * Holds the fixed table of facility types and looks them up by key, a server id being wrapped into
 * a key first.
 */
#include "ui/meta/stadium/StadiumFacilityTypeDatabase.h"

#include <algorithm>

namespace UI::Meta {

using enum StadiumFacilityType::BonusValueType;

// The two entries without a third argument, Marketing and Maintenance, name no unit, while the
// others pass a percent sign.
StadiumFacilityTypeDatabase::StadiumFacilityTypeDatabase()
    : _facilityTypes{
          {"Playground", AddedBonusWithUnit, "%"}, {"TrainingGround", AddedBonusWithUnit, "%"},
          {"Marketing", AddedBonusWithUnit},       {"Staff", AddedBonusWithUnit, "%"},
          {"Sponsors", AddedBonusWithUnit, "%"},   {"Maintenance", AddedBonusWithUnit},
          {"Transport", AddedBonusWithUnit, "%"},
      } {}

const StadiumFacilityType* StadiumFacilityTypeDatabase::FindByKey(const StadiumFacilityType::ComparisonKey& key) const {
    // The first match wins. The vector never changes after construction, so the returned pointer
    // stays good while the database lives.
    const auto type = std::ranges::find_if(_facilityTypes, [&](const auto& each) { return each.Matches(key); });
    return type == _facilityTypes.end() ? nullptr : &*type;
}

const StadiumFacilityType* StadiumFacilityTypeDatabase::FindByServerId(Proto::Settings::StadiumFacilityId id) const {
    return FindByKey(StadiumFacilityType::ComparisonKey(id));
}

} // namespace UI::Meta
