/*
 * Converts between enum numbers and their names in code, using protobuf's enum descriptors.
 * NameInCode strips the type's prefix from the schema name and changes the case of the rest.
 * FromNameInCode doesn't reverse these steps: it builds the name of each declared value and
 * compares it with the text.
 */
#include "proto/EnumNames.h"

#include <google/protobuf/descriptor.h>

namespace Orvane::Pitchhaven::Proto {
namespace {

// Schema names are ASCII; the functions of <cctype> would follow the device's locale.
constexpr char kCaseDistance = 'a' - 'A';

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c + kCaseDistance) : c;
}

char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - kCaseDistance) : c;
}

/// "MatchType" gives "MATCH_TYPE_".
std::string ValuePrefix(std::string_view enumName) {
    std::string prefix;
    for (const char c : enumName) {
        // Each capital after the first counts as a new word, so "PVPMode" would give
        // "P_V_P_MODE_".
        if (IsUpper(c) && !prefix.empty())
            prefix += '_';
        prefix += ToUpper(c);
    }
    return prefix + '_';
}

/// A word starts after an underscore and after a digit: "PVP_1v1" gives "Pvp1V1".
std::string ToPascalCase(std::string_view name) {
    std::string result;
    bool startsWord = true;
    for (const char c : name) {
        if (c != '_')
            result += startsWord ? ToUpper(c) : ToLower(c);
        // Only a letter clears this, so several underscores in a row act like one.
        startsWord = !IsUpper(c) && !IsLower(c);
    }
    return result;
}

std::string WithoutCaseAndUnderscores(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c != '_')
            result += ToLower(c);
    }
    return result;
}

} // namespace

std::string NameInCode(const google::protobuf::EnumDescriptor& type, int number) {
    // Where several values share a number, the first one declared is found, so the names of its
    // aliases are never produced or matched.
    const google::protobuf::EnumValueDescriptor* value = type.FindValueByNumber(number);
    if (!value)
        return std::to_string(number);

    std::string_view name = value->name();
    // A name without the prefix is kept whole.
    if (const std::string prefix = ValuePrefix(type.name()); name.starts_with(prefix))
        name.remove_prefix(prefix.size());
    return ToPascalCase(name);
}

std::optional<int> FromNameInCode(const google::protobuf::EnumDescriptor& type, std::string_view text) {
    // Both sides lose case and underscores, and the first match in declaration order wins. Text is
    // not parsed as a number, so the digits of an undeclared value don't read back.
    const std::string wanted = WithoutCaseAndUnderscores(text);
    for (int index = 0; index < type.value_count(); ++index) {
        const int number = type.value(index)->number();
        if (WithoutCaseAndUnderscores(NameInCode(type, number)) == wanted)
            return number;
    }
    return std::nullopt;
}

} // namespace Orvane::Pitchhaven::Proto
