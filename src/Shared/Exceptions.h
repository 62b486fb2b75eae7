#pragma once

// The typed errors that the shared records and services raise where an operation is said to fail
// with an argument, key-not-found or invalid-cast error. Each carries the message that callers
// and logs see; none is caught inside the shared layer.

#include <stdexcept>
#include <string>

namespace Corvel::Shared {

// A bad argument, for instance a second entry under a key that a table already holds.
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;

    // A second entry under a key that is already taken.
    static ArgumentException DuplicateKey(const std::string& key) {
        return ArgumentException("duplicate key '" + key + "': an entry under this key is already present");
    }
};

// An argument outside its range: names the parameter and the value that was given.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(std::string paramName, std::string actualValue)
        : ArgumentException("the argument '" + paramName + "' is out of its range (given: " + actualValue +
                            ")"),
          _paramName(std::move(paramName)),
          _actualValue(std::move(actualValue)) {}

    const std::string& ParamName() const { return _paramName; }
    const std::string& ActualValue() const { return _actualValue; }

private:
    std::string _paramName;
    std::string _actualValue;
};

// A lookup of a key that is not present.
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& key)
        : std::out_of_range("nothing is stored under the key '" + key + "'") {}
};

// A value read as another kind than it was stored with.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Corvel::Shared
