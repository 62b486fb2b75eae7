#pragma once

// Type identity and readable type names without RTTI: a type's key is the address of a variable
// that exists once per type in the program, and its name is read from the compiler's signature of
// a function template (GCC and Clang spell it "... [with T = Name; ...]" or "[T = Name]").

#include <string_view>
#include <type_traits>

namespace platform::di::detail {

using TypeKey = const void*;

template <typename T>
struct TypeTag {
    static constexpr char Tag = 0;
};

template <typename T>
constexpr TypeKey KeyOf() {
    return &TypeTag<std::remove_cv_t<T>>::Tag;
}

template <typename T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto start = signature.find("T = ") + 4;
    constexpr auto end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

}  // namespace platform::di::detail
