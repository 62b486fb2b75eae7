#pragma once

// SplineContainer: authored curves of an object, such as a patrol path. Each spline is a list of
// knots in the object's local space, in order; only the knot positions are kept (the tangents of
// the curve between them are not modelled). Turn a knot into world space with the object's
// Transform::TransformPoint.

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace platform::render {

struct BezierKnot {
    glm::vec3 Position{0.0f};  // local space
};

struct Spline {
    std::vector<BezierKnot> Knots;
};

class SplineContainer final : public engine::Behaviour {
public:
    std::vector<Spline> Splines;  // authored

    // The first spline, or nullptr when there is none.
    const Spline* FirstSpline() const { return Splines.empty() ? nullptr : &Splines.front(); }
};

}  // namespace platform::render
