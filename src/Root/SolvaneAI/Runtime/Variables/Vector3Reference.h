/*
 * Lets a node parameter be either its own vector or a vector variable on the blackboard.
 */
#pragma once

#include <glm/glm.hpp>

#include "Root/SolvaneAI/Runtime/Variables/VariableReference.h"
#include "Root/SolvaneAI/Runtime/Variables/Vector3Variable.h"

namespace SolvaneAI::Runtime::Variables {

// A constant takes each write exactly, while a blackboard write that moves the vector by less than
// 1e-5 is dropped.
class Vector3Reference final : public VariableReference<Vector3Variable, glm::vec3> {
public:
    explicit Vector3Reference(VarRefMode mode) : VariableReference(mode) {}
    explicit Vector3Reference(glm::vec3 defaultConstant) : VariableReference(defaultConstant) {}
    Vector3Reference(const Vector3Reference&) = default;
    Vector3Reference& operator=(const Vector3Reference&) = default;
};

}  // namespace SolvaneAI::Runtime::Variables
