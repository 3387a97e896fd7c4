/*
 * Offers screens a read-only view of one stadium facility, from its level and bonus to its
 * construction and texts. Nearly everything rests on three records, Data, Settings and
 * FacilityType, which are looked up together and cached on first use. Each may be missing, so
 * CanBeShown should be asked first. After the team or the rules change, ClearCache must be called,
 * or the getters go on reporting the old state.
 */
#pragma once

#include "ui/meta/stadium/StadiumFacilityType.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

namespace Network {
class StateManager;
}

namespace UI::Meta {

enum class ConstructionRestrictions { None = 0, SimultaneousConstructionForbidden = 2 };

/// One facility of the own team's stadium, worked out from the cached team and the rules.
/// The records that it points to last until the next team refresh.
class StadiumFacilityInfo {
public:
    using GetConstructionRestrictionsDelegate = std::function<Meta::ConstructionRestrictions()>;

    // The state manager is kept by reference and must outlive this object. The delegate must not
    // be empty, since calling an empty std::function throws.
    StadiumFacilityInfo(Network::StateManager& sm, StadiumFacilityType::ComparisonKey facilityKey,
                        GetConstructionRestrictionsDelegate constructionRestrictions);

    /// False for a facility that the rules or the type database lack: screens skip it.
    bool CanBeShown() const { return Settings() && FacilityType(); }

    /// Each is null when there is no such record.
    const Proto::Team::TeamStadiumFacility* Data() const { return Cached().data; }
    const Proto::Settings::StadiumFacilitySetting* Settings() const { return Cached().settings; }
    const Proto::Settings::StadiumFacilityLevel* NextLevelSettings() const;
    const StadiumFacilityType* FacilityType() const { return Cached().type; }

    Proto::Settings::StadiumFacilityId ServerId() const;
    Proto::Team::StadiumFacilityStatus Status() const;

    int CurrentLevel() const;
    int MaxLevel() const;
    int NextLevel() const;
    int ClampLevel(qint64 level) const;
    // This also holds without rules, when the maximum is 0.
    bool IsAtMaxLevel() const { return CurrentLevel() >= MaxLevel(); }

    int BonusRewardPerLevel() const;
    int GetRewardBonusForLevel(int level) const;
    int BonusReward() const { return GetRewardBonusForLevel(CurrentLevel()); }
    int NextBonusReward() const { return GetRewardBonusForLevel(NextLevel()); }
    // The ceiling that FormatBonusReward hands to the type, for texts such as "15/50".
    int MaxBonusReward() const { return GetRewardBonusForLevel(MaxLevel()); }
    QString FormatBonusReward(int amount) const;
    QString BonusRewardText() const { return FormatBonusReward(BonusReward()); }
    QString NextBonusRewardText() const { return FormatBonusReward(NextBonusReward()); }
    QString MaxBonusRewardText() const { return FormatBonusReward(MaxBonusReward()); }

    int NextLevelConstructionPrice() const;
    int NextLevelConstructionTimeMinutes() const;
    // Compares bricks with the price only; level, status and restrictions are for the caller to
    // check.
    bool SufficientFundsToConstructNextLevel() const;
    /// In local time; invalid when the record has no readable end, which counts as an end that has passed.
    QDateTime ConstructionEnd() const { return Cached().constructionEnd; }
    /// In seconds.
    double RemainingConstructionTime() const;
    double ConstructionProgress() const;
    int SpeedUpCost() const;
    bool SufficientFundsToSpeedUpConstruction() const;
    bool IsCurrentPlayerManager() const;
    // Asked anew on each call and not cached, so the answer follows the delegate.
    Meta::ConstructionRestrictions ConstructionRestrictions() const { return _constructionRestrictions(); }

    QString LocaKey() const;
    QString NameLocaKey() const { return LocaKey(); }
    // The text keys grow by suffix: a building name "gym" gives "gym.info", "gym.bonusName" and
    // "gym.bonusName.nextLevel". Without rules the name is empty and just the suffixes remain.
    QString InfoLocaKey() const { return LocaKey() + ".info"; }
    QString BonusNameLocaKey() const { return LocaKey() + ".bonusName"; }
    QString CurrentLevelBonusNameLocaKey() const { return BonusNameLocaKey() + ".currentLevel"; }
    QString NextLevelBonusNameLocaKey() const { return BonusNameLocaKey() + ".nextLevel"; }

    QString GetTerm(const QString& key) const;
    QString Name() const { return GetTerm(NameLocaKey()); }
    QString Info() const { return GetTerm(InfoLocaKey()); }
    QString BonusName() const { return GetTerm(BonusNameLocaKey()); }
    QString CurrentLevelBonusName() const { return GetTerm(CurrentLevelBonusNameLocaKey()); }
    QString NextLevelBonusName() const { return GetTerm(NextLevelBonusNameLocaKey()); }

    QUrl IconSprite() const;

    // Releases the held team too, so pointers from Data must not be kept across this call.
    void ClearCache() { _cache.reset(); }

private:
    struct Cache {
        std::shared_ptr<const Proto::Team::GetTeamResponse> team; // Keeps `data` alive.
        // Null for a facility that the team has no record of; it then counts as inactive at level
        // 0.
        const Proto::Team::TeamStadiumFacility* data = nullptr;
        const Proto::Settings::StadiumFacilitySetting* settings = nullptr;
        const StadiumFacilityType* type = nullptr;
        QDateTime constructionEnd;
    };

    // The reference stays valid until ClearCache.
    const Cache& Cached() const;
    const Proto::Settings::TeamStadiumSetting& StadiumRules() const;
    double RemainingMinutes() const;

    Network::StateManager& _sm;
    StadiumFacilityType::ComparisonKey _facilityKey;
    GetConstructionRestrictionsDelegate _constructionRestrictions;
    // Mutable because the const getters fill it on first use.
    mutable std::optional<Cache> _cache;
};

} // namespace UI::Meta
