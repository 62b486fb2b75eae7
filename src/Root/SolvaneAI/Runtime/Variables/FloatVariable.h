#pragma once

#include "Root/SolvaneAI/Runtime/Variables/Variable.h"

namespace SolvaneAI::Runtime::Variables {

class FloatVariable final : public TypedVariable<FloatVariable, float> {
public:
    // Exact equality: no tolerance (two sums that differ in the last bit are different values).
    bool ValueEquals(const float& val1, const float& val2) const override { return val1 == val2; }
};

}  // namespace SolvaneAI::Runtime::Variables
