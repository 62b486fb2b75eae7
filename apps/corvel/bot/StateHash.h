#pragma once

// A running hash of a level's state for the deterministic replay: FNV-1a (64 bits) over quantised
// values, so that a run's story is one short hex string. Floats are rounded to a fixed grid first
// (positions to centimetres), so that the hash speaks of what a player would see, not of the last
// bits of a float.

#include <cstdint>
#include <string>

namespace corvel::bot {

class StateHash {
public:
    void Add(std::int64_t value);
    // Rounded to the nearest multiple of `grid` (1 / grid steps).
    void AddQuantised(double value, double grid);
    std::string Hex() const;
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ull;
};

}  // namespace corvel::bot
