#pragma once

#include <algorithm>
#include <random>
#include <span>

namespace Testing {

/// Seeded chance of a test's own, apart from the game's and the stand-in's.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : _engine(seed) {}

    /// From 0 to `count - 1`.
    int Below(std::size_t count) { return static_cast<int>(_engine() % count); }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_engine); }
    bool Percent(double chance) { return Between(0, 100) < chance; }

    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }
    template <class T>
    T Pick(std::initializer_list<T> list) {
        return Pick(std::span(list));
    }

    /// The list must not be empty.
    template <class List, class WeightOf>
    auto& PickWeighted(List& list, WeightOf weightOf) {
        std::vector<double> weights(std::size(list));
        std::ranges::transform(list, weights.begin(), [&](const auto& entry) { return std::invoke(weightOf, entry); });
        return list[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_engine)];
    }

private:
    std::mt19937 _engine;
};

} // namespace Testing
