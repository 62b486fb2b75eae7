/*
 * Lets a node parameter be either its own text or a string variable on the blackboard.
 */
#pragma once

#include <string>

#include "Root/SolvaneAI/Runtime/Variables/StringVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/VariableReference.h"

namespace SolvaneAI::Runtime::Variables {

class StringReference final : public VariableReference<StringVariable, std::string> {
public:
    explicit StringReference(VarRefMode mode) : VariableReference(mode) {}
    // The text given here is the constant itself, not a key; a variable's name goes in through
    // SetKey.
    explicit StringReference(std::string defaultConstant) : VariableReference(std::move(defaultConstant)) {}
    StringReference(const StringReference&) = default;
    StringReference& operator=(const StringReference&) = default;
};

}  // namespace SolvaneAI::Runtime::Variables
