#pragma once

// The device's random numbers: a generator seeded once, from the system's entropy source unless a
// replay fixed the seeds (RandomSeeds).

#include <random>

#include "Shared/IRandom.h"
#include "Shared/RandomSeeds.h"

namespace Corvel::Shared {

class SystemRandom final : public IRandom {
public:
    SystemRandom() : _generator(Shared::RandomSeeds::Next()) {}

    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_generator);
    }

private:
    std::mt19937 _generator;
};

}  // namespace Corvel::Shared
