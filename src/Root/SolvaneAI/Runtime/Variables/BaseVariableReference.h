#pragma once

// BaseVariableReference: a node's parameter that either carries its own constant or names a
// blackboard variable by key. It is embedded in its node: copying the node copies the stored parts
// (_useConstant, _mode, _key and the constant) and leaves the run-time parts (the blackboard and
// the resolved variable) empty, so a copied node resolves against the blackboard it is bound to.

#include <string>

#include "Root/SolvaneAI/Runtime/Variables/VarRefMode.h"

namespace SolvaneAI::Runtime {
class Blackboard;
}

namespace SolvaneAI::Runtime::Variables {

class BaseVariableReference {
public:
    virtual ~BaseVariableReference() = default;

    // true: reads and writes its own constant; false: the blackboard variable named by key.
    virtual bool IsConstant() const { return _useConstant; }
    // Whether the constant is usable (an object reference's constant must not be none).
    virtual bool IsConstantValid() const { return true; }
    // For the authoring tool: a constant that is not valid, or a blackboard reference without a
    // blackboard or a key. Nothing in the game consults it.
    bool IsInvalid() const;

    // DisableConstant turns the constant off; EnableConstant leaves the choice as it is.
    void SetMode(VarRefMode mode);
    void SetBlackboard(Blackboard* blackboard) { _blackboard = blackboard; }

    // Authoring and loading.
    void SetUseConstant(bool useConstant) { _useConstant = useConstant; }
    void SetKey(std::string key) { _key = std::move(key); }
    const std::string& GetKey() const { return _key; }
    VarRefMode GetMode() const { return _mode; }

protected:
    BaseVariableReference() = default;
    BaseVariableReference(const BaseVariableReference& other)
        : _useConstant(other._useConstant), _mode(other._mode), _key(other._key) {}
    BaseVariableReference& operator=(const BaseVariableReference& other) {
        if (this == &other) return *this;
        _useConstant = other._useConstant;
        _mode = other._mode;
        _key = other._key;
        _blackboard = nullptr;
        return *this;
    }

    bool _useConstant = false;                      // stored
    VarRefMode _mode = VarRefMode::EnableConstant;  // stored
    Blackboard* _blackboard = nullptr;              // run time: the bound tree's blackboard
    std::string _key;                               // stored

    [[noreturn]] void ThrowMissing() const;
};

}  // namespace SolvaneAI::Runtime::Variables
