#pragma once

#include <QString>

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <variant>

namespace UI {

/// The value of one placeholder. A QString may carry markup; a std::string comes out of a server message, where a
/// player may have written it, and is therefore shown literally.
class FormatArgument {
public:
    FormatArgument(QString markup) : _value(std::move(markup)) {}
    FormatArgument(const char* markup) : _value(QString::fromUtf8(markup)) {}
    FormatArgument(const std::string& literal);
    FormatArgument(std::integral auto number) : _value(static_cast<qint64>(number)) {}
    FormatArgument(std::floating_point auto number) : _value(static_cast<double>(number)) {}

    QString ToText(QStringView format) const;

private:
    std::variant<QString, qint64, double> _value;
};

QString FormatList(const QString& pattern, std::span<const FormatArgument> arguments);

/// Fills "{0}", "{1}" … in one pass, so an argument is never searched for placeholders; "{{" and "}}" are braces.
/// Numbers take a format: "{0:D2}" or "{0:00}" pads, "{0:N0}" groups, "{0:F3}" fixes the decimals.
/// A placeholder without an argument stays as it is written.
template <typename... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

} // namespace UI
