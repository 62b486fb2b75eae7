#pragma once

// Where the game's random generators take their seeds. By default every seed comes from the
// device's entropy, so no two runs draw alike. A replay fixes the seeds (Fix): from then on the
// generators made get the seeds of one sequence, in the order they are made, so that a run on
// virtual time, whose objects are made in the same order every time, draws the same numbers on
// every run. Any thread.

#include <cstdint>

namespace Corvel::Shared {

class RandomSeeds {
public:
    // The seed for a generator made now.
    static std::uint32_t Next();
    // Seeds from now on follow from `seed`; Fix(s) twice starts the same sequence again.
    static void Fix(std::uint32_t seed);
    // Back to the device's entropy.
    static void Unfix();
};

}  // namespace Corvel::Shared
