/*
 * Holds a text on the blackboard.
 */
#pragma once

#include <string>

#include "Root/SolvaneAI/Runtime/Variables/Variable.h"

namespace SolvaneAI::Runtime::Variables {

// Case counts: writing "Door" over "door" stores the new text and notifies the listeners.
class StringVariable final : public TypedVariable<StringVariable, std::string> {
public:
    // Ordinal equality of the characters.
    bool ValueEquals(const std::string& val1, const std::string& val2) const override { return val1 == val2; }
};

}  // namespace SolvaneAI::Runtime::Variables
