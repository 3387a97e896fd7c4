#pragma once

#include <QStringList>

#include <algorithm>

namespace UI {

/// Whether every text of `others` occurs in `texts`.
inline bool ContainsMultipleStrings(const QStringList& texts, const QStringList& others) {
    return std::ranges::all_of(others, [&texts](const QString& other) { return texts.contains(other); });
}

/// The key of the first pair, in the map's order, that holds `value`; a default key when none does.
template <class Map, class Value>
auto KeyByValue(const Map& map, const Value& value) {
    using Key = std::remove_const_t<typename Map::value_type::first_type>;
    const auto found = std::ranges::find(map, value, &Map::value_type::second);
    return found == map.end() ? Key() : found->first;
}

} // namespace UI
