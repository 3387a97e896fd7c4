#pragma once

#include "proto/ProtoNamespace.h"

#include <google/protobuf/generated_enum_reflection.h>

#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Pitchhaven::Proto {

std::string NameInCode(const google::protobuf::EnumDescriptor& type, int number);
std::optional<int> FromNameInCode(const google::protobuf::EnumDescriptor& type, std::string_view text);

/// The name that term ids are made from: LC_FIRST_ROUND gives "LcFirstRound", MATCH_TYPE_DEFAULT gives "Default".
/// A number that the enum does not declare gives its digits.
template <typename Enum>
std::string NameInCode(Enum value) {
    return NameInCode(*google::protobuf::GetEnumDescriptor<Enum>(), value);
}

/// The value with that name in code. Case and underscores don't count, so "WORLD_CUP" reads like "WorldCup".
template <typename Enum>
std::optional<Enum> FromNameInCode(std::string_view text) {
    const std::optional<int> number = FromNameInCode(*google::protobuf::GetEnumDescriptor<Enum>(), text);
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

} // namespace Orvane::Pitchhaven::Proto
