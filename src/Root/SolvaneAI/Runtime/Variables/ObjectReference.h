#pragma once

#include "Root/SolvaneAI/Runtime/Variables/ObjectVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/VariableReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Variables {

// A reference to a scene object. Its constant can only be set in code (a tree is an asset and
// names no scene object), so an object constant is valid only once something has set it.
class ObjectReference final
    : public VariableReference<ObjectVariable, platform::engine::ObjectRef<platform::engine::GameObject>> {
public:
    explicit ObjectReference(VarRefMode mode) : VariableReference(mode) {}
    ObjectReference(const ObjectReference&) = default;
    ObjectReference& operator=(const ObjectReference&) = default;

    bool IsConstantValid() const override { return constantValue.Get() != nullptr; }

    // The referenced object, or nullptr (none, or destroyed).
    platform::engine::GameObject* Get() { return Value().Get(); }
};

}  // namespace SolvaneAI::Runtime::Variables
