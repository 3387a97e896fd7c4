#pragma once

#include <QString>

#include <compare>
#include <vector>

namespace UI::Popup {

/// A dotted version of two to four parts. A part that is not written is lower than any written one: 1.2 < 1.2.0.
struct AppVersion {
    /// Throws std::invalid_argument for any other text.
    static AppVersion Parse(const QString& text);

    /// The first three parts at most.
    QString ToText() const;

    std::strong_ordering operator<=>(const AppVersion& other) const { return parts <=> other.parts; }
    bool operator==(const AppVersion&) const = default;

    std::vector<int> parts;
};

} // namespace UI::Popup
