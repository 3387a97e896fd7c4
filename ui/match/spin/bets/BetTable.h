#pragma once

#include <optional>
#include <vector>

/// The bets that a player may place. A bet is the energy that one spin costs.
namespace UI::Match::BetTable {

/// The bets offered to a player who holds `energy`, ascending. During a free live spin they begin at the first bet
/// that reaches `freeSpinValue`, so there may be none.
std::vector<int> Allowed(int energy, std::optional<int> freeSpinValue = {});

/// The bet of the whole table that is nearest to `value`; of two, the smaller.
int Nearest(int value);

} // namespace UI::Match::BetTable
