#pragma once

// BlackboardVariable: one named, typed value on a blackboard. Variables are data: `key` and the
// typed value are authored; a Clone is a new variable with the same stored values and nothing of
// the run-time state (listeners).

#include <memory>
#include <string>

namespace SolvaneAI::Runtime::Variables {

class BlackboardVariable {
public:
    virtual ~BlackboardVariable() = default;

    std::string key;  // stored: the variable's name on its blackboard

    // A new variable with this one's stored values (key and value) and a do-nothing listener.
    virtual std::unique_ptr<BlackboardVariable> Clone() const = 0;

protected:
    BlackboardVariable() = default;
    BlackboardVariable(const BlackboardVariable&) = default;
    BlackboardVariable& operator=(const BlackboardVariable&) = default;
};

}  // namespace SolvaneAI::Runtime::Variables
