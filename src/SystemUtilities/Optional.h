#pragma once

// A result that may be absent.

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Corvel::SystemUtilities {

namespace detail {

template <class T>
struct IsStdOptional : std::false_type {};
template <class U>
struct IsStdOptional<std::optional<U>> : std::true_type {};

template <class T>
bool IsNullValue(const T& value) {
    if constexpr (IsStdOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T> ||
                         requires { value == nullptr; }) {
        return value == nullptr;
    } else {
        return false;
    }
}

}  // namespace detail

// The backend read services complete with Optional<T>(result) on success and an empty Optional<T>()
// on failure; consumers chain
//     result.IfPresent(store).OrElseThrow(std::runtime_error("Error initializing gateway data"));
// or  result.IfPresent(a).Else(b);   // runs exactly one of a (present) and b (absent)
//
// A null value counts as absent: a null pointer or smart pointer, or an empty std::optional. A plain
// value is always present once given. Not synchronised: an optional is built and read by one thread
// at a time.
template <class T>
class Optional {
public:
    // Absent.
    Optional() = default;
    // Holds value; absent when the value is null.
    explicit Optional(T value) {
        if (!detail::IsNullValue(value)) _value.emplace(std::move(value));
    }

    bool IsPresent() const { return _value.has_value(); }

    // The value; absent: raises std::runtime_error("The element is null").
    const T& Get() const {
        if (!_value) throw std::runtime_error("The element is null");
        return *_value;
    }

    // Present: calls consumer(value) once and returns an optional holding the same value whose
    // Else does nothing. Absent: calls nothing and returns this optional unchanged.
    template <class Consumer>
    Optional IfPresent(Consumer&& consumer) const {
        if (!_value) return *this;
        std::forward<Consumer>(consumer)(*_value);
        Optional result(*this);
        result._elseSuppressed = true;
        return result;
    }

    // Runs action, except on an optional that came from a present IfPresent (a NullOptional).
    // Called directly on a present optional it runs the action too.
    template <class Action>
    void Else(Action&& action) const {
        if (_elseSuppressed) return;
        std::forward<Action>(action)();
    }

    T OrElse(T elseValue) const { return _value ? *_value : std::move(elseValue); }

    // The value; absent: throws the given error.
    template <class Error>
    const T& OrElseThrow(const Error& error) const {
        if (!_value) throw error;
        return *_value;
    }

protected:
    bool _elseSuppressed = false;

private:
    std::optional<T> _value;
};

// An optional whose "if present" action has run: Else does nothing. The mark travels with copies, so
// IfPresent may hand one back by value as an Optional<T>.
template <class T>
class NullOptional : public Optional<T> {
public:
    explicit NullOptional(T value) : Optional<T>(std::move(value)) { this->_elseSuppressed = true; }
};

}  // namespace Corvel::SystemUtilities
