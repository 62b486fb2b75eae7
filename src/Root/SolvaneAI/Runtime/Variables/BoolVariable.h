#pragma once

#include "Root/SolvaneAI/Runtime/Variables/Variable.h"

namespace SolvaneAI::Runtime::Variables {

class BoolVariable final : public TypedVariable<BoolVariable, bool> {
public:
    // Equal when the two flags are the same.
    bool ValueEquals(const bool& val1, const bool& val2) const override { return val1 == val2; }
};

}  // namespace SolvaneAI::Runtime::Variables
