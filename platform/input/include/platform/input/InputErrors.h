#pragma once

// The input module's typed errors. Every one derives from InputError, so a caller that only wants
// to know "the input layer refused" catches that.

#include <stdexcept>
#include <string>

namespace platform::input {

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An action asset whose text cannot be used: not JSON, a member of the wrong form, an unknown
// action type, interaction, processor or composite, a bad parameter, a binding naming an action
// the map lacks, a path naming a control a known device does not have. The message says where.
class InputAssetError : public InputError {
public:
    using InputError::InputError;
};

// A map, action or control scheme looked up by a name or id that the asset does not hold.
class InputNotFoundError : public InputError {
public:
    using InputError::InputError;
};

// A value read in a form its control cannot give (a 2-vector read as a float and the converse).
class InputValueTypeError : public InputError {
public:
    using InputError::InputError;
};

}  // namespace platform::input
