/*
 * Sorts C++ types by shape at compile time: a primary template answers false and partial
 * specializations for the standard containers and wrappers answer true. Those specializations
 * match exactly, so a const or reference-qualified vector, map, optional or shared_ptr counts as
 * none of them.
 */
#pragma once

// Classification of member types, shared by the JSON codecs, the text form and equality.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform::json::detail {

template <class T>
inline constexpr bool IsVector = false;
template <class T, class A>
inline constexpr bool IsVector<std::vector<T, A>> = true;

template <class T>
inline constexpr bool IsMap = false;
template <class K, class V, class C, class A>
inline constexpr bool IsMap<std::map<K, V, C, A>> = true;
template <class K, class V, class H, class E, class A>
inline constexpr bool IsMap<std::unordered_map<K, V, H, E, A>> = true;

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsSharedPtr = false;
template <class T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

// Members that can hold "no value" (written as null).
template <class T>
inline constexpr bool IsNullable = IsOptional<T> || IsSharedPtr<T>;

// The standard counts bool as integral, so it is excluded by name; character types still pass as
// integers.
template <class T>
inline constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
inline constexpr bool IsMapKey = std::is_same_v<T, std::string> || IsInteger<T> || std::is_enum_v<T>;

// Depends on T so that a static_assert using it fails only when the surrounding template is
// instantiated.
template <class T>
inline constexpr bool AlwaysFalse = false;

}  // namespace platform::json::detail
