#pragma once

// Names of the shared enumerations.

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Several enumerations travel as text (weapon ids, currency and ammunition names in reward lines and
// analytics), and record text forms write an enumeration by its value name, so every enumeration of
// the shared layer names its values once, in a platform::json::DescribeEnum specialisation beside its
// declaration; these helpers read it. Values are numbered from 0 without gaps, in the order of the
// names. A value outside the table is written as its decimal number, and a decimal text parses as
// that number whether or not a value carries it (an empty weapon slot's id is its slot number).
template <class E>
concept NamedEnum = platform::json::DescribedEnum<E>;

// The value names in value order.
template <NamedEnum E>
constexpr auto EnumNames() {
    return platform::json::DescribeEnum<E>().names;
}

// Number of named values.
template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>().size();
}

// The value's name, or its decimal number when no value of the table carries it. (Not called
// EnumName: that name is platform::json's, and an overload here would be found by argument-
// dependent lookup from inside the JSON text form.)
template <NamedEnum E>
std::string EnumToText(E value) {
    const std::string_view name = platform::json::EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

// The value named by `text` (exact, case-sensitive), or the value of a decimal text (an optional
// sign, then digits). Anything else gives no value.
template <NamedEnum E>
std::optional<E> EnumTryParse(std::string_view text) {
    constexpr auto names = EnumNames<E>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<E>(static_cast<std::underlying_type_t<E>>(i));
    }
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::underlying_type_t<E> number{};
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc{} || end != last) return std::nullopt;
    return static_cast<E>(number);
}

// As EnumTryParse, but a text that names no value raises std::invalid_argument.
template <NamedEnum E>
E EnumParse(std::string_view text) {
    if (auto value = EnumTryParse<E>(text)) return *value;
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

}  // namespace Corvel::Shared
