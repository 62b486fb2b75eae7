#pragma once

// The text form of a described record (ToText). Light: no JSON library. Safe from any thread.

#include <string>
#include <tuple>
#include <type_traits>

#include "platform/json/Describe.h"
#include "platform/json/TextWriter.h"
#include "platform/json/detail/Traits.h"

namespace platform::json {

// The text form of a described record: the type name, " { ", each member as its name, " = " and its
// value, separated by ", ", then " }"; a record without members gives "TypeName { }".
//
//     ActionExecution { ObjectType = Door, ID = 3, Val = 0 }
//
// Values: strings as they are (no quotes); integers in decimal; floats in their shortest form
// (70, 37.5); booleans as True and False; enumerations by value name when described
// (DescribeEnum), else by number; nested records by their own text form; lists as "[a, b]";
// maps as "{ key = value, ... }"; absent values as null. Members are listed in declaration order,
// fields and properties alike, so a member described twice appears under both names.
template <DescribedRecord R>
std::string ToText(const R& record);

namespace detail {

template <class T>
void AppendText(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.append(value ? "True" : "False");
    } else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = EnumName(value);
        if (name.empty()) {
            AppendText(out, static_cast<std::underlying_type_t<T>>(value));
        } else {
            out.append(name);
        }
    } else if constexpr (IsInteger<T>) {
        if constexpr (std::is_signed_v<T>) {
            out.append(std::to_string(static_cast<long long>(value)));
        } else {
            out.append(std::to_string(static_cast<unsigned long long>(value)));
        }
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        AppendShortest(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.append(value);
    } else if constexpr (IsNullable<T>) {
        if (value) {
            AppendText(out, *value);
        } else {
            out.append("null");
        }
    } else if constexpr (IsVector<T>) {
        out.push_back('[');
        bool first = true;
        for (const auto& element : value) {
            if (!first) out.append(", ");
            first = false;
            AppendText(out, static_cast<const typename T::value_type&>(element));
        }
        out.push_back(']');
    } else if constexpr (IsMap<T>) {
        out.append("{ ");
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) out.append(", ");
            first = false;
            AppendText(out, key);
            out.append(" = ");
            AppendText(out, element);
        }
        out.append(first ? "}" : " }");
    } else if constexpr (DescribedRecord<T>) {
        out.append(ToText(value));
    } else {
        static_assert(AlwaysFalse<T>, "this member type has no text form (describe the record?)");
    }
}

}  // namespace detail

template <DescribedRecord R>
std::string ToText(const R& record) {
    static constexpr auto description = Describe<R>();
    std::string out(description.name);
    out.append(" { ");
    bool first = true;
    std::apply(
        [&](const auto&... member) {
            (
                [&] {
                    if (!first) out.append(", ");
                    first = false;
                    out.append(member.name);
                    out.append(" = ");
                    detail::AppendText(out, record.*(member.pointer));
                }(),
                ...);
        },
        description.members);
    out.append(first ? "}" : " }");
    return out;
}

}  // namespace platform::json
