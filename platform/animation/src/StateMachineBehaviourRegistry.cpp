/*
 * Maps names to factories for state behaviours: Register fills the table, and Has and Create look
 * names up in it.
 */
#include "platform/animation/StateMachineBehaviourRegistry.h"

namespace platform::animation {

void StateMachineBehaviourRegistry::Register(std::string name, Factory factory) {
    if (name.empty()) throw std::logic_error("a state behaviour type needs a name");
    if (!factory) throw std::logic_error("the state behaviour type '" + name + "' needs a factory");
    // On a duplicate the first factory stays, and the iterator points at that entry, whose key
    // still holds the name.
    const auto [it, added] = _factories.emplace(std::move(name), std::move(factory));
    if (!added) throw std::logic_error("the state behaviour type '" + it->first + "' is registered twice");
}

bool StateMachineBehaviourRegistry::Has(std::string_view name) const {
    return _factories.find(std::string(name)) != _factories.end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view name) const {
    const auto it = _factories.find(std::string(name));
    // An unknown name does not throw; callers must check for null.
    if (it == _factories.end()) return nullptr;
    return it->second();
}

}  // namespace platform::animation
