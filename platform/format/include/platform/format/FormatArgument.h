#pragma once

// One argument of a composite format.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/format/TimeSpan.h"
#include "platform/loop/CalendarClock.h"

namespace platform::format {

// A number (formatted by NumberFormat with the item's format text), a text or a single character
// (the format text is ignored, as for any text), a truth value ("True" / "False"), a date
// (DateFormat) or a time span (its constant form; a format text is a FormatError). Holds a copy of
// what it is given; cheap to make from numbers.
class FormatArgument {
public:
    FormatArgument(char value) : _value(std::string(1, value)) {}
    FormatArgument(int value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArgument(long value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArgument(long long value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArgument(unsigned value) : _value(static_cast<std::uint64_t>(value)) {}
    FormatArgument(unsigned long value) : _value(static_cast<std::uint64_t>(value)) {}
    FormatArgument(unsigned long long value) : _value(static_cast<std::uint64_t>(value)) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(bool value) : _value(value) {}
    FormatArgument(const char* value) : _value(std::string(value == nullptr ? "" : value)) {}
    FormatArgument(std::string_view value) : _value(std::string(value)) {}
    FormatArgument(std::string value) : _value(std::move(value)) {}
    FormatArgument(const loop::DateTime& value) : _value(value) {}
    FormatArgument(const TimeSpan& value) : _value(value) {}

    // The argument as text under `format` (empty: its general form). Throws FormatError.
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string, loop::DateTime, TimeSpan>
        _value;
};

}  // namespace platform::format
