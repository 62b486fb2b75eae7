#pragma once

// The device's random numbers: a generator seeded once from the system's entropy source.

#include <random>

#include "Shared/IRandom.h"

namespace Corvel::Shared {

class SystemRandom final : public IRandom {
public:
    SystemRandom() : _generator(std::random_device{}()) {}

    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_generator);
    }

private:
    std::mt19937 _generator;
};

}  // namespace Corvel::Shared
