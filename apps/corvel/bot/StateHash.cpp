/*
 * Folds a value into the hash byte by byte, lowest first on every machine, so the order of Add
 * calls matters.
 */
#include "StateHash.h"

#include <cmath>
#include <cstdio>

namespace corvel::bot {

void StateHash::Add(std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        _hash ^= (bits >> (8 * i)) & 0xffu;
        _hash *= 1099511628211ull;
    }
}

void StateHash::AddQuantised(double value, double grid) {
    // A position of 1.234 on a grid of 0.01 is added as 123.
    Add(static_cast<std::int64_t>(std::llround(value / grid)));
}

std::string StateHash::Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(_hash));
    return text;
}

}  // namespace corvel::bot
