/*
 * Lets a node parameter be either its own int or an int variable on the blackboard.
 */
#pragma once

#include "Root/SolvaneAI/Runtime/Variables/IntVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/VariableReference.h"

namespace SolvaneAI::Runtime::Variables {

class IntReference final : public VariableReference<IntVariable, int> {
public:
    explicit IntReference(VarRefMode mode) : VariableReference(mode) {}
    // VarRefMode is a scoped enum, so IntReference(1) is the constant 1 and never a mode.
    explicit IntReference(int defaultConstant) : VariableReference(defaultConstant) {}
    IntReference(const IntReference&) = default;
    IntReference& operator=(const IntReference&) = default;
};

}  // namespace SolvaneAI::Runtime::Variables
