#pragma once

// The hash code of a described record, consistent with its member-wise equality
// (platform::json::MembersEqual).

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "platform/json/Describe.h"
#include "platform/json/detail/Traits.h"

namespace Corvel::Shared {

// It combines the record's type with every described member, so records that compare equal hash
// equal. Lists and icons held through std::shared_ptr hash by identity, as they compare; floats hash
// 0 and -0 alike. Light: no JSON library. Safe from any thread. Values differ between builds
// (std::hash), so a hash code is never stored.
template <platform::json::DescribedRecord R>
std::size_t RecordHash(const R& record);

namespace detail {

inline void HashCombine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

template <class T>
std::size_t HashValue(const T& value) {
    namespace jd = platform::json::detail;
    if constexpr (std::is_floating_point_v<T>) {
        return value == 0 ? 0 : std::hash<T>{}(value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        return std::hash<T>{}(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::hash<std::string>{}(value);
    } else if constexpr (jd::IsSharedPtr<T>) {
        return std::hash<const void*>{}(static_cast<const void*>(value.get()));
    } else if constexpr (jd::IsOptional<T>) {
        return value ? HashValue(*value) + 1 : 0;
    } else if constexpr (jd::IsVector<T>) {
        std::size_t seed = value.size();
        for (const auto& element : value)
            HashCombine(seed, HashValue(static_cast<const typename T::value_type&>(element)));
        return seed;
    } else if constexpr (jd::IsMap<T>) {
        std::size_t seed = value.size();
        for (const auto& [key, element] : value)
            seed += HashValue(key) * 31 + HashValue(element);
        return seed;
    } else if constexpr (platform::json::DescribedRecord<T>) {
        return RecordHash(value);
    } else {
        static_assert(platform::json::detail::AlwaysFalse<T>, "this member type has no hash");
    }
}

}  // namespace detail

template <platform::json::DescribedRecord R>
std::size_t RecordHash(const R& record) {
    static constexpr auto description = platform::json::Describe<R>();
    std::size_t seed = std::hash<std::type_index>{}(typeid(R));
    std::apply(
        [&](const auto&... member) {
            (detail::HashCombine(seed, detail::HashValue(record.*(member.pointer))), ...);
        },
        description.members);
    return seed;
}

}  // namespace Corvel::Shared
