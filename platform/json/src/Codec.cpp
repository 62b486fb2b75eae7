/*
 * Converts parsed JSON values and the text of map keys into C++ numbers, and words the JsonError
 * raised when one does not fit. The readers switch on the value's type, and the integer ones work
 * in 64 bits with limits passed in by the caller, so one function serves narrower types too. The
 * bit width goes into error messages only and plays no part in the checks. Failures leave as
 * exceptions, so a returned number is already within the limits.
 */
#include "platform/json/detail/Codec.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform::json::detail {

namespace {

std::string IntegerKind(int bits, bool isSigned) {
    return std::to_string(bits) + (isSigned ? "-bit signed integer" : "-bit unsigned integer");
}

[[noreturn]] void ThrowOutOfRange(std::string_view number, std::string_view kind) {
    throw JsonError(std::string(number) + " is out of range for a " + std::string(kind));
}

// A Float token without a point or an exponent is an integer too large for 64 bits.
bool IsWrittenAsInteger(std::string_view text) {
    return text.find_first_of(".eE") == std::string_view::npos;
}

}  // namespace

// Does not return, which the readers rely on: their default branches call it and have no value to
// give back.
void ThrowTypeMismatch(std::string_view expected, const Value& got) {
    throw JsonError("expected " + std::string(expected) + ", got " +
                    std::string(DescribeValueType(got.Type())));
}

void ThrowMapsUnsupported() {
    throw JsonError("maps are not supported by EngineJson");
}

// Non-negative numbers arrive as Unsigned and negative ones as Integer, so both cases are needed.
// With limits -128 and 127, the text -129 fails in the first case and 200 in the second.
std::int64_t ReadSignedInteger(const Value& value, std::int64_t min, std::int64_t max, int bits) {
    switch (value.Type()) {
        case ValueType::Integer: {
            const std::int64_t number = value.Integer();
            if (number < min || number > max)
                ThrowOutOfRange(std::to_string(number), IntegerKind(bits, true));
            return number;
        }
        case ValueType::Unsigned: {
            const std::uint64_t number = value.Unsigned();
            // Compared as unsigned, before the cast below: 9223372036854775808 cast first would
            // turn negative and slip under max. This needs a max that is not negative.
            if (number > static_cast<std::uint64_t>(max)) {
                ThrowOutOfRange(std::to_string(number), IntegerKind(bits, true));
            }
            return static_cast<std::int64_t>(number);
        }
        case ValueType::Float:
            // Tells two failures apart: 18446744073709551616 is a whole number that is out of
            // range, while 1.5 is not accepted as an integer. 1e3 and 2.0 are refused as well,
            // since the spelling decides and not the value.
            if (IsWrittenAsInteger(value.Text())) ThrowOutOfRange(value.Text(), IntegerKind(bits, true));
            throw JsonError("expected an integer, got the number " + std::string(value.Text()));
        default:
            ThrowTypeMismatch("an integer", value);
    }
}

std::uint64_t ReadUnsignedInteger(const Value& value, std::uint64_t max, int bits) {
    switch (value.Type()) {
        case ValueType::Integer:
            // Integer tokens are the negative ones.
            ThrowOutOfRange(std::to_string(value.Integer()), IntegerKind(bits, false));
        case ValueType::Unsigned: {
            const std::uint64_t number = value.Unsigned();
            if (number > max) ThrowOutOfRange(std::to_string(number), IntegerKind(bits, false));
            return number;
        }
        case ValueType::Float:
            if (IsWrittenAsInteger(value.Text())) ThrowOutOfRange(value.Text(), IntegerKind(bits, false));
            throw JsonError("expected an integer, got the number " + std::string(value.Text()));
        default:
            ThrowTypeMismatch("an integer", value);
    }
}

double ReadDouble(const Value& value) {
    switch (value.Type()) {
        case ValueType::Integer:
            // Above 2^53 not every integer has a double of its own, so a large one may be rounded
            // here without an error.
            return static_cast<double>(value.Integer());
        case ValueType::Unsigned:
            return static_cast<double>(value.Unsigned());
        case ValueType::Float: {
            const std::string_view text = value.Text();
            double number = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
            // from_chars stops at the first character it cannot use and still reports success, so
            // the end pointer must be checked too.
            if (result.ec == std::errc() && result.ptr == text.data() + text.size()) return number;
            // The parser has already refused numbers too large for a double, so what is left out
            // of range is too small for one: it reads as zero, as the number's sign says.
            if (result.ec == std::errc::result_out_of_range) return text.front() == '-' ? -0.0 : 0.0;
            throw JsonError("the number " + std::string(text) + " cannot be read");
        }
        default:
            ThrowTypeMismatch("a number", value);
    }
}

float ReadFloat(const Value& value) {
    switch (value.Type()) {
        case ValueType::Integer:
            return static_cast<float>(value.Integer());
        case ValueType::Unsigned:
            return static_cast<float>(value.Unsigned());
        case ValueType::Float: {
            // From the digits, not through a double: rounding twice could miss the nearest float.
            const std::string_view text = value.Text();
            float number = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
            if (result.ec == std::errc() && result.ptr == text.data() + text.size()) return number;
            if (result.ec != std::errc::result_out_of_range) {
                throw JsonError("the number " + std::string(text) + " cannot be read");
            }
            // from_chars gives the same error for too large and too small and leaves number
            // unchanged, so the double decides which it was. 1e39 is above the largest float and
            // throws; 1e-50 passes on to the cast.
            const double wide = ReadDouble(value);
            if (std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max())) {
                ThrowOutOfRange(text, "single-precision number");
            }
            return static_cast<float>(wide);  // below the smallest float: zero
        }
        default:
            ThrowTypeMismatch("a number", value);
    }
}

// from_chars takes a leading minus but no plus sign or spaces, so " 7" and "+7" are refused, while
// "07" and "7" both give 7.
std::int64_t ParseSignedKey(std::string_view key, std::int64_t min, std::int64_t max, int bits) {
    std::int64_t number = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), number);
    // Tested before the general check, which would otherwise report a key with too many digits as
    // not being an integer.
    if (result.ec == std::errc::result_out_of_range) ThrowOutOfRange(key, IntegerKind(bits, true));
    if (key.empty() || result.ec != std::errc() || result.ptr != key.data() + key.size()) {
        throw JsonError("the key \"" + std::string(key) + "\" is not an integer");
    }
    if (number < min || number > max) ThrowOutOfRange(key, IntegerKind(bits, true));
    return number;
}

// For an unsigned target from_chars does not accept a minus sign, so "-1" is reported as not an
// integer rather than as out of range.
std::uint64_t ParseUnsignedKey(std::string_view key, std::uint64_t max, int bits) {
    std::uint64_t number = 0;
    const auto result = std::from_chars(key.data(), key.data() + key.size(), number);
    if (result.ec == std::errc::result_out_of_range) ThrowOutOfRange(key, IntegerKind(bits, false));
    if (key.empty() || result.ec != std::errc() || result.ptr != key.data() + key.size()) {
        throw JsonError("the key \"" + std::string(key) + "\" is not an integer");
    }
    if (number > max) ThrowOutOfRange(key, IntegerKind(bits, false));
    return number;
}

// Folds only the ASCII letters, whatever the locale; other bytes, such as those of accented
// letters in UTF-8, must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace platform::json::detail
