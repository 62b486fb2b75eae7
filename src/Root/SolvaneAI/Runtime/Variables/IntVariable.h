#pragma once

#include "Root/SolvaneAI/Runtime/Variables/Variable.h"

namespace SolvaneAI::Runtime::Variables {

class IntVariable final : public TypedVariable<IntVariable, int> {
public:
    // Equal when the two numbers are the same.
    bool ValueEquals(const int& val1, const int& val2) const override { return val1 == val2; }
};

}  // namespace SolvaneAI::Runtime::Variables
