/*
 * Looks up one facility's team record, rules and display type, and derives levels, bonuses, prices
 * and construction times from them. Cached does the lookup on first use and keeps the result until
 * ClearCache, so most getters go through it. The player's funds are the exception: they are read
 * from the state manager's current team on each call. Missing records give neutral values instead
 * of errors.
 */
#include "ui/meta/stadium/StadiumFacilityInfo.h"

#include "engine/time/WallClock.h"
#include "network/Saturate.h"
#include "network/StateManager.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/stadium/StadiumFacilityTypeDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UI::Meta {
namespace {

constexpr double kSecondsPerMinute = 60;

// The result points into the given field, so it is valid only as long as that field is.
template <typename Record, typename Predicate>
const Record* FirstOf(const google::protobuf::RepeatedPtrField<Record>& records, Predicate wanted) {
    const auto record = std::find_if(records.begin(), records.end(), wanted);
    return record == records.end() ? nullptr : &*record;
}

} // namespace

StadiumFacilityInfo::StadiumFacilityInfo(Network::StateManager& sm, StadiumFacilityType::ComparisonKey facilityKey,
                                         GetConstructionRestrictionsDelegate constructionRestrictions)
    : _sm(sm), _facilityKey(std::move(facilityKey)), _constructionRestrictions(std::move(constructionRestrictions)) {}

const StadiumFacilityInfo::Cache& StadiumFacilityInfo::Cached() const {
    if (_cache)
        return *_cache;

    const auto hasKey = [this](const auto& record) {
        // Both sides are compared in normalised form, so the spelling of the id does not matter.
        return StadiumFacilityType::ComparisonKey(record.id()) == _facilityKey;
    };
    Cache cache;
    // The team is stored along with the pointer into it; without that share the record could be
    // freed while still in use.
    cache.team = _sm.GetPlayerTeam();
    if (cache.team)
        cache.data = FirstOf(cache.team->stadiumfacilities(), hasKey);
    cache.settings = FirstOf(StadiumRules().facilities(), hasKey);
    cache.type = _sm.StadiumFacilityDatabase().FindByKey(_facilityKey);
    // A missing or unreadable time stays an invalid date, which RemainingConstructionTime turns
    // into 0.
    if (cache.data)
        cache.constructionEnd = Times::Parse(cache.data->constructionend()).value_or(QDateTime()).toLocalTime();
    return _cache.emplace(std::move(cache));
}

const Proto::Settings::TeamStadiumSetting& StadiumFacilityInfo::StadiumRules() const {
    return _sm.GetGameSettings().team().stadium();
}

const Proto::Settings::StadiumFacilityLevel* StadiumFacilityInfo::NextLevelSettings() const {
    if (!Settings())
        return nullptr;
    return FirstOf(Settings()->levels(), [next = NextLevel()](const auto& record) { return record.level() == next; });
}

Proto::Settings::StadiumFacilityId StadiumFacilityInfo::ServerId() const {
    return Settings() ? Settings()->id() : Proto::Settings::STADIUM_FACILITY_DEFAULT;
}

Proto::Team::StadiumFacilityStatus StadiumFacilityInfo::Status() const {
    return Data() ? Data()->status() : Proto::Team::INACTIVE;
}

int StadiumFacilityInfo::CurrentLevel() const {
    return Data() ? Data()->level() : 0;
}

int StadiumFacilityInfo::MaxLevel() const {
    return Settings() ? Settings()->maxlevel() : 0;
}

int StadiumFacilityInfo::NextLevel() const {
    // Widening before the addition keeps it from overflowing. At level 5 of 5, 6 is clamped back
    // to 5, so the next level is then the current one.
    return ClampLevel(qint64{CurrentLevel()} + 1);
}

int StadiumFacilityInfo::ClampLevel(qint64 level) const {
    // std::clamp needs an upper bound no lower than the lower one, hence the guard against a
    // negative maximum level.
    return static_cast<int>(std::clamp<qint64>(level, 0, std::max(MaxLevel(), 0)));
}

int StadiumFacilityInfo::BonusRewardPerLevel() const {
    return Settings() ? Settings()->rewardbonuseverylevel() : 0;
}

int StadiumFacilityInfo::GetRewardBonusForLevel(int level) const {
    // With 5 per level, level 3 gives 15. The product is formed in 64 bits and only then brought
    // into the range of int.
    return Network::Saturate(qint64{BonusRewardPerLevel()} * ClampLevel(level));
}

QString StadiumFacilityInfo::FormatBonusReward(int amount) const {
    return FacilityType() ? FacilityType()->FormatBonusValue(amount, MaxBonusReward()) : QString::number(amount);
}

int StadiumFacilityInfo::NextLevelConstructionPrice() const {
    const auto* next = NextLevelSettings();
    return next ? next->brickprice() : 0;
}

int StadiumFacilityInfo::NextLevelConstructionTimeMinutes() const {
    const auto* next = NextLevelSettings();
    // Without a record for the level the time is the largest int, not 0, so it never looks like an
    // instant build.
    return next ? next->minutestobuild() : std::numeric_limits<int>::max();
}

bool StadiumFacilityInfo::SufficientFundsToConstructNextLevel() const {
    const auto team = _sm.GetPlayerTeam();
    return team && team->bricks() >= NextLevelConstructionPrice();
}

double StadiumFacilityInfo::RemainingConstructionTime() const {
    const QDateTime end = ConstructionEnd();
    return end.isValid() ? std::max(0.0, TimeSpan::Between(Engine::WallClock::Now(), end).totalSeconds) : 0.0;
}

double StadiumFacilityInfo::RemainingMinutes() const {
    return RemainingConstructionTime() / kSecondsPerMinute;
}

double StadiumFacilityInfo::ConstructionProgress() const {
    const int total = NextLevelConstructionTimeMinutes();
    // Progress is measured against the next level's build time: with 60 minutes in total and 15
    // left it is 0.75. A build time of 0 gives 0 and avoids the division.
    return total == 0 ? 0.0 : std::clamp(1.0 - RemainingMinutes() / total, 0.0, 1.0);
}

int StadiumFacilityInfo::SpeedUpCost() const {
    // A started minute is charged in full: at 2 coins per minute, 90 seconds left are 1.5 minutes,
    // rounded up to 2, and cost 4.
    return Network::Saturate(StadiumRules().teamcoinperminute() * std::ceil(RemainingMinutes()));
}

bool StadiumFacilityInfo::SufficientFundsToSpeedUpConstruction() const {
    const auto team = _sm.GetPlayerTeam();
    return team && team->teamcoins() >= SpeedUpCost();
}

bool StadiumFacilityInfo::IsCurrentPlayerManager() const {
    return _sm.GetUserProfile()->captain();
}

QString StadiumFacilityInfo::LocaKey() const {
    return Settings() ? QString::fromStdString(Settings()->buildingname()) : QString();
}

QString StadiumFacilityInfo::GetTerm(const QString& key) const {
    return _sm.GetTerm(key);
}

QUrl StadiumFacilityInfo::IconSprite() const {
    return FacilityType() ? FacilityType()->IconSprite() : QUrl();
}

} // namespace UI::Meta
