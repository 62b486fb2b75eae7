#pragma once

// Turns a record's fields into a text dictionary: key = the field's name, value = the field
// value's own text form.

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include "Shared/CurrencyUtilities.h"
#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"
#include "platform/json/detail/Traits.h"

namespace Corvel::SystemUtilities {

// Thread-safe.
struct ParserHelper {
    ParserHelper() = delete;

    // A weapon's inventory custom data is built with it: a weapon state at level 3 with the modifiers a
    // and b gives {"level": "3", "modifierID": "{\"Modifiers\":[\"a\",\"b\"]}"}.
    //
    // The fields are the members that T's description marks as fields (platform::json::Field), in
    // declared order; properties are not listed. Text forms: a type's own ToString() when it has one;
    // strings as they are; integers in decimal; floats in their shortest form; booleans as True and
    // False; enumerations by value name. A field that holds no value (a null pointer or an empty
    // optional) cannot be turned into text: it raises std::invalid_argument and no dictionary is
    // returned.
    template <platform::json::DescribedRecord T>
    static std::map<std::string, std::string> ParseFieldsToDictionary(const T& unitState) {
        static constexpr auto description = platform::json::Describe<T>();
        std::map<std::string, std::string> result;
        std::apply(
            [&](const auto&... member) {
                (
                    [&] {
                        if (member.kind != platform::json::MemberKind::Field) return;
                        result.insert_or_assign(std::string(member.name),
                                                TextOf(unitState.*(member.pointer), member.name));
                    }(),
                    ...);
            },
            description.members);
        return result;
    }

private:
    template <class V>
    static std::string TextOf(const V& value, std::string_view name) {
        namespace jd = platform::json::detail;
        if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else if constexpr (std::is_same_v<V, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<V, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_enum_v<V>) {
            if constexpr (Shared::NamedEnum<V>) {
                return Shared::EnumToText(value);
            } else {
                return std::to_string(static_cast<std::underlying_type_t<V>>(value));
            }
        } else if constexpr (std::is_floating_point_v<V>) {
            return Shared::CurrencyUtilities::FormatFloat(static_cast<float>(value));
        } else if constexpr (std::is_integral_v<V>) {
            return std::to_string(value);
        } else if constexpr (jd::IsNullable<V>) {
            if (!value) throw std::invalid_argument("The field " + std::string(name) + " holds no value");
            return TextOf(*value, name);
        } else {
            static_assert(jd::AlwaysFalse<V>, "this field type has no text form");
        }
    }
};

}  // namespace Corvel::SystemUtilities
