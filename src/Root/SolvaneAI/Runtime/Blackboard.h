#pragma once

// Blackboard: the named, typed variables one behaviour tree's nodes share. It is data: the variable
// list is authored; the key index and the owner are run-time state, empty in every copy until the
// tree is bound (BehaviorTree::BindBlackboard) and its runner sets the owner.
//
// Ownership: the blackboard owns its variables. Nodes and references borrow it from the tree that
// owns it. Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Root/SolvaneAI/Runtime/BlackboardError.h"
#include "Root/SolvaneAI/Runtime/Variables/BlackboardVariable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime {

class Blackboard {
public:
    Blackboard() = default;
    Blackboard(const Blackboard&) = delete;
    Blackboard& operator=(const Blackboard&) = delete;

    // Same as InitDictionary.
    void Initialize() { InitDictionary(); }
    // Rebuilds the key index from the variable list, in order. A repeated or empty key throws
    // BlackboardError (the index then holds the variables before it).
    void InitDictionary();

    void SetOwner(platform::engine::ObjectRef<platform::engine::GameObject> owner) { _owner = owner; }
    // The object whose runner runs the tree (none before the runner starts, or once it is gone).
    platform::engine::GameObject* GetOwner() const { return _owner.Get(); }

    // The per-agent copy: a new blackboard with a Clone of every variable, in order; its index is
    // empty and it has no owner.
    std::unique_ptr<Blackboard> Clone() const;

    // A new array of the variables, in list order.
    std::vector<Variables::BlackboardVariable*> GetAllVariables() const;

    // Authoring and loading: appends a variable to the list (the index is rebuilt by InitDictionary).
    Variables::BlackboardVariable& AddVariable(std::unique_ptr<Variables::BlackboardVariable> variable);

    // The variable under `key` as T (a variable class), or nullptr when the index has no such key.
    // A key that holds a variable of another class throws BlackboardError. Allocates nothing.
    template <typename T>
    T* GetVariable(const std::string& key) const {
        const auto it = _dictionary.find(key);
        if (it == _dictionary.end() || it->second == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(it->second);
        if (typed == nullptr) ThrowWrongClass(key, typeid(T).name());
        return typed;
    }

private:
    [[noreturn]] static void ThrowWrongClass(const std::string& key, const char* wanted);

    std::vector<std::unique_ptr<Variables::BlackboardVariable>> _variables;       // stored
    std::unordered_map<std::string, Variables::BlackboardVariable*> _dictionary;  // run time
    platform::engine::ObjectRef<platform::engine::GameObject> _owner;             // run time
};

}  // namespace SolvaneAI::Runtime
