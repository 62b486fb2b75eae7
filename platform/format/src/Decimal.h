#pragma once

// The digits of a number on their way to text: value = 0.d1d2d3... x 10^scale, with no leading
// or trailing zero digits (zero has no digits).

#include <cstdint>
#include <string>

namespace platform::format::detail {

enum class NumberKind : std::uint8_t { Integer, Float, Double };

struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;
    NumberKind kind = NumberKind::Integer;
    bool IsZero() const { return digits.empty(); }
};

Decimal FromInteger(std::uint64_t magnitude, bool negative);
// Shortest round-trip digits.
Decimal FromShortest(double value, bool isFloat);
// Correctly rounded to `significant` digits (1..).
Decimal FromSignificant(double value, bool isFloat, int significant);
// Every digit of the exact binary value.
Decimal FromExact(double value, bool isFloat);
// Keeps the digits before position `pos` (counted from the first digit), rounding half away
// from zero on the digit that follows.
void RoundAt(Decimal& number, int pos);

}  // namespace platform::format::detail
