/*
 * Converts between Qt's UTF-16 strings and UTF-8 standard ones, and lets fmt format a `QString`.
 */
#pragma once

#include <QString>
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Engine {

inline QString ToQt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToStd(const QString& text) {
    return text.toStdString();
}

} // namespace Engine

// Inheriting the parser makes string specs work: `{:>8}` pads a `QString` as well.
template <>
struct fmt::formatter<QString> : fmt::formatter<std::string_view> {
    auto format(const QString& text, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(text.toStdString(), context);
    }
};
