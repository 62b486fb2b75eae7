#pragma once

// Numbers as text, the way the game's texts were written: the invariant culture ('.' decimal
// point, ',' group separator, "-" sign, "NaN", "Infinity", "-Infinity").
// All functions are pure and thread-safe. Cost: linear in the length of the format and the digits.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::format {

// The general form (ToString without a format, "G", "R"): integers in plain decimal; float and double
// in the shortest text that reads back to the same value (0.1f gives "0.1", 60 gives "60"). That
// text switches to exponent form ("1E-05", "1E+09", "1.5E+20") when the decimal exponent of its
// first digit is below -4 or when it has more integer digits than max(digits, 9) for float,
// max(digits, 17) for double. Negative zero prints "-0".
std::string ToString(std::int64_t value);
std::string ToString(std::uint64_t value);
std::string ToString(float value);
std::string ToString(double value);
inline std::string ToString(int value) {
    return ToString(static_cast<std::int64_t>(value));
}
inline std::string ToString(unsigned value) {
    return ToString(static_cast<std::uint64_t>(value));
}

// An empty format is the general form. Throws FormatError for a bad format.
//
// Standard formats: one letter and an optional precision 0..99:
//   D[n]  integers only: at least n digits, zero padded ("D3" of 7 gives "007")
//   F[n]  n decimals (default 2)          N[n]  n decimals with groups of three (default 2)
//   G[n]  general with n significant digits (G, G0: shortest as above)
//   R     shortest round-trip text
// Any other letter followed by at most two digits is a FormatError.
//
// Custom formats (anything else):
//   0  a digit, or 0 when there is none       #  a digit when there is one
//   .  the decimal point (the first one)      ,  between integer placeholders: groups of three;
//                                                 right before the point (or the end): / 1000 each
//   %  multiplies by 100 and shows "%"        \c  the character c as it stands
//   'text' "text"  literal text               ;  sections: positive;negative;zero
//   anything else is a literal character ("00:00" of 15 gives "00:15").
// Extra integer digits go to the first placeholder (12345 in "00:00" gives "123:45"). Exponent
// placeholders (E0, e+0) are not supported and raise FormatError.
// A float is first taken to 7 significant digits, a double to 15 (so 2.675f in "0.00" gives
// "2.68"); integers are exact. Rounding at the last shown digit is half away from zero on those
// digits (0.125 in "0.00" gives "0.13"); F and N round the exact binary value the same way.
// The minus sign is written only when the shown number is not zero (-0.001 in "0.00" gives "0.00").
std::string ToString(std::int64_t value, std::string_view format);
std::string ToString(std::uint64_t value, std::string_view format);
std::string ToString(float value, std::string_view format);
std::string ToString(double value, std::string_view format);
inline std::string ToString(int value, std::string_view format) {
    return ToString(static_cast<std::int64_t>(value), format);
}
inline std::string ToString(unsigned value, std::string_view format) {
    return ToString(static_cast<std::uint64_t>(value), format);
}

}  // namespace platform::format
