#pragma once

// TreeFileError: a behaviour-tree file that cannot be used: not JSON, an unknown node kind or field,
// a value of the wrong form, a link to a node the file does not hold, a missing root or child, or a
// cycle. The message names the file and the node.

#include <stdexcept>
#include <string>

namespace SolvaneAI::Runtime {

class TreeFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace SolvaneAI::Runtime
