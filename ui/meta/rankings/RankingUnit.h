/*
 * Pairs each ranking unit with a fixed name, which Ranking::FetchTeams writes to the log.
 */
#pragma once

namespace UI::Meta {

/// What a ranking is ordered by.
enum class RankingUnit { Level, Medals, SeasonPower, Points, StadiumLevel };

constexpr const char* NameOf(RankingUnit unit) {
    switch (unit) {
    case RankingUnit::Level:
        return "Level";
    case RankingUnit::Medals:
        return "Medals";
    case RankingUnit::SeasonPower:
        return "SeasonPower";
    case RankingUnit::Points:
        return "Points";
    case RankingUnit::StadiumLevel:
        return "StadiumLevel";
    }
    // Reached only by a value outside the enum, such as a number cast to it.
    return "Unknown";
}

} // namespace UI::Meta
