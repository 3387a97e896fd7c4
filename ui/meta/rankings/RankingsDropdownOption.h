#pragma once

#include "ui/meta/rankings/RankingUnit.h"

#include <QString>

namespace UI::Meta {

/// One ranking that the player can choose.
struct RankingsDropdownOption {
    /// "INT" for the world, else a region or a country.
    QString region;
    RankingUnit unit = RankingUnit::Level;
    QString infoTextKey;

    bool IsWorld() const;
    /// "World - Level", in the current language.
    QString GenerateText() const;
};

} // namespace UI::Meta
