/*
 * Lets a node parameter be either its own flag or a bool variable on the blackboard.
 */
#pragma once

#include "Root/SolvaneAI/Runtime/Variables/BoolVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/VariableReference.h"

namespace SolvaneAI::Runtime::Variables {

class BoolReference final : public VariableReference<BoolVariable, bool> {
public:
    // Neither mode turns the constant on, so the reference starts out reading the blackboard.
    explicit BoolReference(VarRefMode mode) : VariableReference(mode) {}
    // Starts in constant mode, so no key or blackboard is needed.
    explicit BoolReference(bool defaultConstant) : VariableReference(defaultConstant) {}
    BoolReference(const BoolReference&) = default;
    BoolReference& operator=(const BoolReference&) = default;
};

}  // namespace SolvaneAI::Runtime::Variables
