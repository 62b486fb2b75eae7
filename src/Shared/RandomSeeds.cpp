/*
 * Draws seeds from the system's entropy or, once fixed, from a 64-bit counter run through a mixer;
 * one mutex guards both the switch and the counter.
 */
#include "Shared/RandomSeeds.h"

#include <mutex>
#include <random>

namespace Corvel::Shared {

namespace {

std::mutex mutex;
bool fixed = false;
std::uint64_t state = 0;

// splitmix64: consecutive states give unrelated seeds.
std::uint32_t Mix(std::uint64_t& s) {
    // Also advances the caller's state, so the next call mixes a new value.
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace

std::uint32_t RandomSeeds::Next() {
    std::lock_guard lock(mutex);
    if (!fixed) return std::random_device{}();
    return Mix(state);
}

void RandomSeeds::Fix(std::uint32_t seed) {
    std::lock_guard lock(mutex);
    fixed = true;
    state = seed;
}

void RandomSeeds::Unfix() {
    std::lock_guard lock(mutex);
    // state keeps its last value, which goes unread until Fix overwrites it.
    fixed = false;
}

}  // namespace Corvel::Shared
