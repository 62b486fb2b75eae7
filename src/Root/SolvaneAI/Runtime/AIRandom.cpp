/*
 * Draws integers and points in a sphere from one stream of floats in [0, 1), taken from the engine
 * or from a replaceable source. Setting an empty source returns to the engine.
 */
#include "Root/SolvaneAI/Runtime/AIRandom.h"

#include <algorithm>
#include <cmath>

namespace SolvaneAI::Runtime {

AIRandom::AIRandom(platform::engine::World&) {}

void AIRandom::SetSource(std::function<float()> source) {
    _source = std::move(source);
}

float AIRandom::Value() {
    float u = 0.0f;
    if (_source) {
        u = _source();
    } else {
        u = std::generate_canonical<float, 24>(_engine);
    }
    // A scripted source may hand out 1 or beyond: keep every draw inside [0, 1).
    if (!(u >= 0.0f)) u = 0.0f;
    // Also covers the engine branch, since generate_canonical can round up to 1 in some standard
    // libraries.
    if (u >= 1.0f) u = std::nextafter(1.0f, 0.0f);
    return u;
}

int AIRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<double>(maxExclusive) - static_cast<double>(minInclusive);
    // With Range(3, 7) and a draw of 0.5, the span is 4, the offset 2 and the result 5.
    const int offset = static_cast<int>(std::floor(static_cast<double>(Value()) * span));
    return std::min(minInclusive + offset, maxExclusive - 1);
}

glm::vec3 AIRandom::InsideUnitSphere() {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const glm::vec3 p(Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f);
        // Rejects the cube's corners to keep points uniform: three draws of 0 give (-1, -1, -1),
        // squared length 3.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
    return glm::vec3(0.0f);  // a scripted source that never lands inside: the centre
}

}  // namespace SolvaneAI::Runtime
