#pragma once

// ChangeListener<T>: a handler of a variable's change, called with (oldValue, newValue). A listener
// has identity: RemoveListener takes away the listener it is given (a copy of it counts as the same
// one), never another that merely does the same.

#include <functional>
#include <memory>
#include <utility>

namespace SolvaneAI::Runtime::Variables {

template <typename T>
class ChangeListener {
public:
    ChangeListener() = default;
    explicit ChangeListener(std::function<void(const T& oldValue, const T& newValue)> handler)
        : _handler(std::make_shared<const std::function<void(const T&, const T&)>>(std::move(handler))) {}

    void operator()(const T& oldValue, const T& newValue) const {
        if (_handler && *_handler) (*_handler)(oldValue, newValue);
    }
    bool operator==(const ChangeListener& other) const { return _handler == other._handler; }

private:
    std::shared_ptr<const std::function<void(const T&, const T&)>> _handler;
};

}  // namespace SolvaneAI::Runtime::Variables
