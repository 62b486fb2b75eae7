#pragma once

// Value equality from a record's description, for records whose operator== cannot simply be
// defaulted. Light: no JSON library. Safe from any thread.

#include <concepts>
#include <tuple>
#include <type_traits>

#include "platform/json/Describe.h"
#include "platform/json/detail/Traits.h"

namespace platform::json {

// Two records are equal when every described member is equal:
// - numbers, booleans, enumerations and strings by value (a float equals itself even when it is
//   NaN, and 0 equals -0, so a record always equals its own copy);
// - nested records by their operator== when they have one, else member by member;
// - std::vector, std::optional and maps element by element;
// - std::shared_ptr by identity: a record that shares a list with its copies (and compares lists
//   by identity) holds it as a shared_ptr.
//
// Define the operator after the description, where Describe<R> is visible:
//     inline bool operator==(const KillEnemy& a, const KillEnemy& b) { return json::MembersEqual(a, b); }
template <DescribedRecord R>
bool MembersEqual(const R& a, const R& b);

namespace detail {

template <class T>
bool ValuesEqual(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (a != a && b != b);
        // NOLINTNEXTLINE(bugprone-branch-clone): pointers compare by identity, never as records
    } else if constexpr (IsSharedPtr<T>) {
        return a == b;
    } else if constexpr (IsOptional<T>) {
        if (a.has_value() != b.has_value()) return false;
        return !a.has_value() || ValuesEqual(*a, *b);
    } else if constexpr (IsVector<T>) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!ValuesEqual(static_cast<const typename T::value_type&>(a[i]),
                             static_cast<const typename T::value_type&>(b[i]))) {
                return false;
            }
        }
        return true;
    } else if constexpr (IsMap<T>) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, element] : a) {
            const auto other = b.find(key);
            if (other == b.end() || !ValuesEqual(element, other->second)) return false;
        }
        return true;
    } else if constexpr (DescribedRecord<T> && !std::equality_comparable<T>) {
        return MembersEqual(a, b);
    } else {
        return a == b;
    }
}

}  // namespace detail

template <DescribedRecord R>
bool MembersEqual(const R& a, const R& b) {
    static constexpr auto description = Describe<R>();
    return std::apply(
        [&](const auto&... member) {
            return (detail::ValuesEqual(a.*(member.pointer), b.*(member.pointer)) && ...);
        },
        description.members);
}

}  // namespace platform::json
