#pragma once

// AIRandom: the random source of the AI of one world (the random selector's pick, random walk
// targets, spawn points), reached as world.Module<AIRandom>(). By default a Mersenne twister seeded
// with a fixed value, so a run is repeatable; SetSource replaces it (tests script the draws).
// Loop thread only.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <random>

namespace platform::engine {
class World;
}

namespace SolvaneAI::Runtime {

class AIRandom {
public:
    explicit AIRandom(platform::engine::World& world);

    // A source of uniform values in [0, 1); an empty function restores the default generator.
    void SetSource(std::function<float()> source);

    // A uniform value in [0, 1).
    float Value();
    // A uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A uniform point inside the unit sphere.
    glm::vec3 InsideUnitSphere();

private:
    std::mt19937 _engine{20240601u};
    std::function<float()> _source;
};

}  // namespace SolvaneAI::Runtime
