#pragma once

// VariableReference<T, U>: the typed reference over variable class T holding values of U.

#include <utility>

#include "Root/SolvaneAI/Runtime/Blackboard.h"
#include "Root/SolvaneAI/Runtime/Variables/BaseVariableReference.h"

namespace SolvaneAI::Runtime::Variables {

// A resolved reference allocates nothing.
template <typename T, typename U>
class VariableReference : public BaseVariableReference {
public:
    // The resolved blackboard variable, or nullptr (no blackboard, no key, or no such variable).
    T* GetVariable() {
        if (value != nullptr) return value;
        if (_blackboard == nullptr || _key.empty()) return nullptr;
        value = _blackboard->GetVariable<T>(_key);
        return value;
    }
    const U& GetConstant() const { return constantValue; }
    void SetConstant(U constant) { constantValue = std::move(constant); }

    // In constant mode the reference's own constant (a write changes only this reference, never the
    // blackboard); otherwise the blackboard variable named by the key, resolved on first use and kept (a
    // key not yet on the blackboard is looked up again on the next use). Reading or writing a
    // blackboard-mode reference whose variable cannot be found throws BlackboardError: broken tree data,
    // not a state to play on with a made-up value.
    const U& Value() {
        if (_useConstant) return constantValue;
        return Resolved().Value();
    }
    void SetValue(const U& v) {
        if (_useConstant) {
            constantValue = v;
            return;
        }
        Resolved().SetValue(v);
    }

protected:
    VariableReference() = default;
    explicit VariableReference(VarRefMode mode) { SetMode(mode); }
    explicit VariableReference(U defaultConstant) : constantValue(std::move(defaultConstant)) {
        _useConstant = true;
    }
    VariableReference(const VariableReference& other)
        : BaseVariableReference(other), constantValue(other.constantValue) {}
    VariableReference& operator=(const VariableReference& other) {
        if (this == &other) return *this;
        BaseVariableReference::operator=(other);
        value = nullptr;
        constantValue = other.constantValue;
        return *this;
    }

    T* value = nullptr;  // run time: the resolved variable
    U constantValue{};   // stored

private:
    T& Resolved() {
        T* variable = GetVariable();
        if (variable == nullptr) ThrowMissing();
        return *variable;
    }
};

}  // namespace SolvaneAI::Runtime::Variables
