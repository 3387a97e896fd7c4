#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace Standin {

/// Seeded chance that gives the same rolls with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    /// Both bounds included.
    int Between(int low, int high) { return low + static_cast<int>(_engine() % static_cast<unsigned>(high - low + 1)); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }

    /// The list must not be empty.
    template <typename List>
    auto& Pick(List& list) {
        return list[Between(0, static_cast<int>(std::size(list)) - 1)];
    }

    /// Picks by the entries' `probability()`, which must not all be zero.
    template <typename List>
    const auto& PickWeighted(const List& list) {
        int total = 0;
        for (const auto& entry : list)
            total += entry.probability();
        auto entry = list.begin();
        for (int roll = Between(1, total); roll > entry->probability(); ++entry)
            roll -= entry->probability();
        return *entry;
    }

private:
    std::minstd_rand _engine;
};

} // namespace Standin
