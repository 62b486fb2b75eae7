/*
 * Fills, copies and indexes a list of variables. The list owns them and the index only points at
 * them, so a variable that was added or cloned cannot be found by key until InitDictionary has run
 * on that blackboard.
 */
#include "Root/SolvaneAI/Runtime/Blackboard.h"

#include "platform/engine/Object.h"

namespace SolvaneAI::Runtime {

void Blackboard::InitDictionary() {
    _dictionary.clear();
    for (const auto& variable : _variables) {
        if (variable == nullptr || variable->key.empty())
            throw BlackboardError("a blackboard variable has no key");
        // emplace keeps the existing entry and reports false for a repeated key, so the first of
        // two equal keys stays indexed when this throws.
        if (!_dictionary.emplace(variable->key, variable.get()).second)
            throw BlackboardError("the blackboard key '" + variable->key + "' is given twice");
    }
}

std::unique_ptr<Blackboard> Blackboard::Clone() const {
    auto copy = std::make_unique<Blackboard>();
    copy->_variables.reserve(_variables.size());
    for (const auto& variable : _variables)
        copy->_variables.push_back(variable ? variable->Clone() : nullptr);
    return copy;
}

std::vector<Variables::BlackboardVariable*> Blackboard::GetAllVariables() const {
    std::vector<Variables::BlackboardVariable*> all;
    all.reserve(_variables.size());
    for (const auto& variable : _variables)
        all.push_back(variable.get());
    return all;
}

Variables::BlackboardVariable& Blackboard::AddVariable(
    std::unique_ptr<Variables::BlackboardVariable> variable) {
    // Growth moves only the owning pointers, so variables keep their addresses and the index
    // entries and references handed out earlier stay valid.
    _variables.push_back(std::move(variable));
    return *_variables.back();
}

void Blackboard::ThrowWrongClass(const std::string& key, const char* wanted) {
    throw BlackboardError("the blackboard variable '" + key + "' is not a " +
                          platform::engine::DemangledTypeName(wanted));
}

}  // namespace SolvaneAI::Runtime
