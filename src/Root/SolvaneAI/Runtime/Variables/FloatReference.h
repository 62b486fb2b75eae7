/*
 * Lets a node parameter be either its own float or a float variable on the blackboard.
 */
#pragma once

#include "Root/SolvaneAI/Runtime/Variables/FloatVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/VariableReference.h"

namespace SolvaneAI::Runtime::Variables {

class FloatReference final : public VariableReference<FloatVariable, float> {
public:
    // The constant starts switched off in both modes, so Value() throws until a key resolves.
    explicit FloatReference(VarRefMode mode) : VariableReference(mode) {}
    // FloatReference(1.5f) reads 1.5 with no blackboard bound.
    explicit FloatReference(float defaultConstant) : VariableReference(defaultConstant) {}
    FloatReference(const FloatReference&) = default;
    FloatReference& operator=(const FloatReference&) = default;
};

}  // namespace SolvaneAI::Runtime::Variables
