#pragma once

// Variable<T>: a blackboard variable holding one value of T.
//
// Writing Value: when the variable's own equality (ValueEquals) says the new value equals the held
// one, nothing happens; otherwise the value is stored and every listener is called with (old, new),
// in the order they were added. Adding or removing a listener replaces the list as a whole, so a
// listener added inside a notification hears from the next change on. Main thread only.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Root/SolvaneAI/Runtime/Variables/BlackboardVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/ChangeListener.h"
#include "Root/SolvaneAI/Runtime/Variables/Observable.h"

namespace SolvaneAI::Runtime::Variables {

template <typename T>
class Variable : public BlackboardVariable, public Observable<T> {
public:
    using ValueType = T;

    T val{};  // stored: the value, and its initial value in every copy

    void AddListener(ChangeListener<T> listener) override {
        auto next = listeners ? std::make_shared<std::vector<ChangeListener<T>>>(*listeners)
                              : std::make_shared<std::vector<ChangeListener<T>>>();
        next->push_back(std::move(listener));
        listeners = std::move(next);
    }
    void RemoveListener(ChangeListener<T> listener) override {
        if (!listeners) return;
        auto next = std::make_shared<std::vector<ChangeListener<T>>>(*listeners);
        const auto it = std::find(next->begin(), next->end(), listener);
        if (it == next->end()) return;
        next->erase(it);
        listeners = next->empty() ? nullptr : std::move(next);
    }
    virtual bool ValueEquals(const T& val1, const T& val2) const = 0;

    const T& Value() const { return val; }
    void SetValue(const T& v) {
        if (ValueEquals(val, v)) return;
        T old = std::move(val);
        val = v;
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot)
            listener(old, v);
    }

protected:
    Variable() = default;
    // A copy keeps the stored value and starts with no listener (run-time state).
    Variable(const Variable& other) : BlackboardVariable(other), Observable<T>(), val(other.val) {}
    Variable& operator=(const Variable&) = delete;

    // run time: the listeners, shared by snapshot with a notification in progress; none at first
    std::shared_ptr<const std::vector<ChangeListener<T>>> listeners;
};

// The typed variables: each derives from this with its own equality.
template <typename Derived, typename T>
class TypedVariable : public Variable<T> {
public:
    std::unique_ptr<BlackboardVariable> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace SolvaneAI::Runtime::Variables
