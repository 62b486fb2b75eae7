/*
 * Holds the parts of a variable reference that do not depend on its value type: the validity
 * check, the mode switch and the error for a failed lookup.
 */
#include "Root/SolvaneAI/Runtime/Variables/BaseVariableReference.h"

#include "Root/SolvaneAI/Runtime/BlackboardError.h"

namespace SolvaneAI::Runtime::Variables {

bool BaseVariableReference::IsInvalid() const {
    // In constant mode a missing blackboard or key does not matter.
    if (IsConstant()) return !IsConstantValid();
    return _blackboard == nullptr || _key.empty();
}

void BaseVariableReference::SetMode(VarRefMode mode) {
    _mode = mode;
    if (mode == VarRefMode::DisableConstant) _useConstant = false;
}

// Names the first cause that holds; the last message relies on the caller having already looked
// the key up in vain.
void BaseVariableReference::ThrowMissing() const {
    if (_blackboard == nullptr)
        throw BlackboardError("the variable reference '" + _key + "' is not bound to a blackboard");
    if (_key.empty()) throw BlackboardError("a variable reference in blackboard mode has no key");
    throw BlackboardError("the blackboard has no variable '" + _key + "'");
}

}  // namespace SolvaneAI::Runtime::Variables
