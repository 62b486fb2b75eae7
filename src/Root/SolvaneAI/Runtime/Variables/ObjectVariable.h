#pragma once

#include "Root/SolvaneAI/Runtime/Variables/Variable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Variables {

class ObjectVariable final
    : public TypedVariable<ObjectVariable, platform::engine::ObjectRef<platform::engine::GameObject>> {
public:
    // The same object, or both none (a destroyed object counts as none).
    bool ValueEquals(const platform::engine::ObjectRef<platform::engine::GameObject>& val1,
                     const platform::engine::ObjectRef<platform::engine::GameObject>& val2) const override {
        return val1.Get() == val2.Get();
    }
};

}  // namespace SolvaneAI::Runtime::Variables
