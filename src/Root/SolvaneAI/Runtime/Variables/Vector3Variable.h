#pragma once

#include <glm/glm.hpp>

#include "Root/SolvaneAI/Runtime/Variables/Variable.h"

namespace SolvaneAI::Runtime::Variables {

class Vector3Variable final : public TypedVariable<Vector3Variable, glm::vec3> {
public:
    // Equal when the squared length of the difference is below 1e-10 (a move shorter than 1e-5).
    bool ValueEquals(const glm::vec3& val1, const glm::vec3& val2) const override {
        return glm::dot(val1 - val2, val1 - val2) < 1e-10f;
    }
};

}  // namespace SolvaneAI::Runtime::Variables
