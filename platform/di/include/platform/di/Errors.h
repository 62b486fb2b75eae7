#pragma once

// The container's errors. All derive from ContainerError (a std::runtime_error), so an installer
// or a test can catch them together; none is ever swallowed by the container.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::di {

class ContainerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An installer mistake found at Build: a binding without source, two bindings answering the same
// contract and id in one container, a binding added after the build, ...
class BindingError : public ContainerError {
public:
    using ContainerError::ContainerError;
};

// A request that no binding answers, raised when the requester is built (for an eager requester:
// during Build), e.g. "No binding for IFoo (id 22) while building Bar".
class ResolveError : public ContainerError {
public:
    ResolveError(std::string contract, std::optional<int> id, std::string requester,
                 const std::string& message)
        : ContainerError(message),
          _contract(std::move(contract)),
          _id(id),
          _requester(std::move(requester)) {}

    const std::string& Contract() const { return _contract; }
    std::optional<int> Id() const { return _id; }
    // The class being built (or injected) that asked; empty for a direct Resolve.
    const std::string& Requester() const { return _requester; }

private:
    std::string _contract;
    std::optional<int> _id;
    std::string _requester;
};

// A class that needs itself, directly or through others: "Circular dependency: A -> B -> A".
class CircularDependencyError : public ContainerError {
public:
    CircularDependencyError(std::vector<std::string> chain, const std::string& message)
        : ContainerError(message), _chain(std::move(chain)) {}

    // The classes of the loop, from the first one built to the one asked for again.
    const std::vector<std::string>& Chain() const { return _chain; }

private:
    std::vector<std::string> _chain;
};

}  // namespace platform::di
