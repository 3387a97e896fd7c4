#pragma once

#include <QString>

#include <array>
#include <optional>

namespace UI::Match {

/// `Tal`, `Se` and `Na` are the three pieces of the jackpot.
enum class CardValue { Energy, Glove, Gift, Cone, Power, Shoot, Bag, Tal, Se, Na };

inline constexpr std::size_t kCardCount = 3;
using CardValues = std::array<CardValue, kCardCount>;

const char* NameOf(CardValue value);

/// The first three symbols of a spin text such as "Bag_SE_Cone", in any letter case. None when the text has fewer,
/// or names an unknown one.
std::optional<CardValues> ParseSpinText(const QString& spin);

inline bool IsTripleOf(CardValue value, const CardValues& cards) {
    return cards == CardValues{value, value, value};
}

} // namespace UI::Match
