#pragma once

// Rich-text colour wrappers for log lines, and the digit test that tells an empty weapon slot
// (its id is the slot number as text) from a weapon id.

#include <cstdint>
#include <map>
#include <string>

#include "Shared/EnumTraits.h"
#include "platform/json/Describe.h"

namespace Corvel::Shared {

// Threading: the colour table is built on first use (thread-safe static) and only read afterwards;
// every function may be called from any thread.
struct Helpers {
    Helpers() = delete;

    // Log colours; the lower-case value names are the keys of DebugColorDark.
    enum class DebugColors : std::int32_t {
        red = 0,
        green = 1,
        blue = 2,
        cyan = 3,
        magenta = 4,
        yellow = 5,
        orange = 6,
        white = 7,
        black = 8,
        grey = 9,
    };

    // Colour name -> "#" and six lower-case hexadecimal digits.
    static const std::map<std::string, std::string, std::less<>>& DebugColorDark();

    // Every wrapper returns "<color=#rrggbb>" + text + "</color>" followed by one line feed, so the line
    // feed is always the last character. The result is part of visible text in one place (the window
    // service's "... is not registered" error), so the colours are fixed values.
    static std::string Color(std::string_view value, DebugColors color);
    static std::string Return(std::string_view value);
    static std::string ColorLog(std::string_view value, DebugColors color);

    static std::string Red(std::string_view value);
    static std::string Green(std::string_view value);
    static std::string Blue(std::string_view value);
    static std::string Cyan(std::string_view value);
    static std::string Magenta(std::string_view value);
    static std::string Yellow(std::string_view value);
    static std::string Orange(std::string_view value);
    static std::string White(std::string_view value);
    static std::string Grey(std::string_view value);
    static std::string Black(std::string_view value);

    // True when every character is one of the ASCII digits "0" to "9" (the empty text included).
    static bool IsDigitsOnly(std::string_view str);
    // The text with its ASCII letters in lower case (product ids, name matching); other bytes kept.
    static std::string ToLower(std::string_view text);
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::DescribeEnum<Corvel::Shared::Helpers::DebugColors>() {
    return platform::json::Enumeration<Corvel::Shared::Helpers::DebugColors>(
        "red", "green", "blue", "cyan", "magenta", "yellow", "orange", "white", "black", "grey");
}
