/*
 * Answers both bet queries from one constant table, which must stay ascending by bet.
 */
#include "ui/match/spin/bets/BetTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace UI::Match::BetTable {
namespace {

struct Entry {
    int bet;
    int minimumEnergy;
};

constexpr auto betSizes =
    std::to_array<Entry>({{1, 0}, {2, 0}, {3, 0}, {5, 85}, {10, 200}, {25, 450}, {50, 1000}, {100, 2000}, {250, 5000}});

} // namespace

std::vector<int> Allowed(int energy, std::optional<int> freeSpinValue) {
    std::vector<int> bets;
    for (const Entry& entry : betSizes) {
        // With 450 energy and a free spin value of 10, this leaves 10 and 25.
        if (entry.minimumEnergy <= energy && entry.bet >= freeSpinValue.value_or(0))
            bets.push_back(entry.bet);
    }
    return bets;
}

int Nearest(int value) {
    // Subtracted in 64 bits, since an extreme `value` would overflow an int.
    const auto distance = [value](const Entry& entry) { return std::abs(std::int64_t{value} - entry.bet); };
    // The first of equals wins: 75 lies 25 from both 50 and 100, and gives 50.
    return std::ranges::min(betSizes, {}, distance).bet;
}

} // namespace UI::Match::BetTable
