#pragma once

// BlackboardError: a blackboard or a variable reference used against the rules of its data: a key
// repeated or missing in one blackboard, a variable asked for as another class than it is, or a
// reference in blackboard mode whose variable is not there. Such a tree is broken data; the error
// names the key so the author can find it.

#include <stdexcept>
#include <string>

namespace SolvaneAI::Runtime {

class BlackboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace SolvaneAI::Runtime
