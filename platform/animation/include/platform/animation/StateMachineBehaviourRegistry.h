#pragma once

// StateMachineBehaviourRegistry: the state behaviour types that controller data may name, by type
// name. One per world (AnimatorSystem::StateBehaviours()); register before animators take
// controllers that name the type. Loop thread only.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/animation/StateMachineBehaviour.h"

namespace platform::animation {

class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    // T needs a default constructor. A name registered twice throws std::logic_error.
    template <typename T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "Register needs a StateMachineBehaviour");
        Register(std::move(name),
                 [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    void Register(std::string name, Factory factory);

    bool Has(std::string_view name) const;
    // A new instance of the named type; nullptr when the name is not registered.
    std::unique_ptr<StateMachineBehaviour> Create(std::string_view name) const;

private:
    std::unordered_map<std::string, Factory> _factories;
};

}  // namespace platform::animation
