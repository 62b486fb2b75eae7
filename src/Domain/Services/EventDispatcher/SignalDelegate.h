#pragma once

// A signal handler: a callable taking the ISignal.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "platform/core/Assert.h"

namespace Corvel::Domain::Services::EventDispatcher {

// Handlers made from a receiver and one of its methods compare equal when they name the same
// receiver and the same method, even when made separately, so a receiver unsubscribes with a freshly
// made handler:
//
//     bus.Subscribe<KillEnemy>(SignalDelegate(this, &MissionHandler::OnSignal));
//     bus.Unsubscribe<KillEnemy>(SignalDelegate(this, &MissionHandler::OnSignal));
//
// A receiver handler holds the receiver and the method by value, so making and copying one never
// allocates: four words, of which a bus keeps thousands in one array. The receiver is borrowed, not
// owned: it must unsubscribe before it is destroyed.
class SignalDelegate {
public:
    using Function = std::function<void(const ISignal&)>;

    // A default-made handler is null (false in a boolean test); the bus ignores it. A moved-from handler
    // is null.
    SignalDelegate() noexcept : _method{} {}

    template <class Object, class Receiver>
    requires std::is_base_of_v<Receiver, Object> SignalDelegate(Object* object,
                                                                void (Receiver::*method)(const ISignal&))
        : SignalDelegate(static_cast<Receiver*>(object), method, 0) {}

    template <class Object, class Receiver>
    requires std::is_base_of_v<Receiver, Object> SignalDelegate(const Object* object,
                                                                void (Receiver::*method)(const ISignal&)
                                                                    const)
        : SignalDelegate(static_cast<const Receiver*>(object), method, 0) {}

    // A handler bound to no receiver method, made from a plain function object; equal only to its own
    // copies, which share that one function object.
    explicit SignalDelegate(Function function) : _method{} {
        if (!function) return;
        auto shared = std::make_shared<const Function>(std::move(function));
        _target = shared.get();
        _method.~MethodStorage();
        new (&_function) SharedFunction(std::move(shared));
        _kind = &FunctionKind;
    }

    SignalDelegate(const SignalDelegate& other) : _kind(other._kind), _target(other._target) {
        if (other.IsFunction()) {
            new (&_function) SharedFunction(other._function);
        } else {
            new (&_method) MethodStorage(other._method);
        }
    }

    SignalDelegate(SignalDelegate&& other) noexcept : _method{} { Take(other); }

    SignalDelegate& operator=(const SignalDelegate& other) {
        if (this != &other) *this = SignalDelegate(other);
        return *this;
    }

    // The previous function object dies last, once this handler is whole: its destructor may
    // look at the handler.
    SignalDelegate& operator=(SignalDelegate&& other) noexcept {
        if (this != &other) {
            const SignalDelegate previous(std::move(*this));
            Take(other);
        }
        return *this;
    }

    ~SignalDelegate() {
        if (IsFunction()) _function.~SharedFunction();
    }

    // The handler may destroy or move this object while it runs (a bus that grows its storage);
    // the call reads nothing of it afterwards.
    void operator()(const ISignal& signal) const {
        CORVEL_ASSERT(_kind != nullptr, "a null signal handler was called");
        _kind->invoke(*this, signal);
    }
    explicit operator bool() const { return _kind != nullptr; }

    bool operator==(const SignalDelegate& other) const {
        if (!_kind || !other._kind) return !_kind && !other._kind;
        const bool function = IsFunction();
        if (function || other.IsFunction()) return function == other.IsFunction() && _target == other._target;
        return _target == other._target && MethodWords() == other.MethodWords() &&
               (_kind == other._kind || *_kind->methodType == *other._kind->methodType);
    }

    // Equal handlers hash equal, so a registry can index its handlers by identity.
    std::size_t Hash() const {
        if (!_kind) return 0;
        auto hash = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(_target));
        if (!IsFunction()) {
            const auto words = MethodWords();
            hash ^= words[0] * 0x9e3779b97f4a7c15ULL;
            if constexpr (words.size() > 1) hash ^= words[1] * 0xc2b2ae3d27d4eb4fULL;
        }
        hash ^= hash >> 33;
        hash *= 0xff51afd7ed558ccdULL;
        hash ^= hash >> 33;
        return static_cast<std::size_t>(hash);
    }

private:
    static constexpr std::size_t MethodBytes = 2 * sizeof(void*);
    using MethodStorage = std::array<unsigned char, MethodBytes>;
    using MethodWordArray = std::array<std::uint64_t, MethodBytes / sizeof(std::uint64_t)>;
    using SharedFunction = std::shared_ptr<const Function>;

    template <class Receiver, class Method>
    static void InvokeMethod(const SignalDelegate& self, const ISignal& signal) {
        Method method;
        std::memcpy(&method, self._method.data(), sizeof(Method));
        auto* receiver = static_cast<Receiver*>(const_cast<void*>(self._target));
        (receiver->*method)(signal);
    }

    // The function object lives in the shared block, which outlasts this copy of the handler.
    static void InvokeFunction(const SignalDelegate& self, const ISignal& signal) {
        (*static_cast<const Function*>(self._target))(signal);
    }

    // What a handler's kind needs at run time: one constant record per method type. Equality
    // compares the method types, since each shared library may hold its own record of a type.
    struct Kind {
        void (*invoke)(const SignalDelegate&, const ISignal&);
        const std::type_info* methodType;  // null for a function handler
    };

    template <class Receiver, class Method>
    static constexpr Kind MethodKind{&InvokeMethod<Receiver, Method>, &typeid(Method)};
    static constexpr Kind FunctionKind{&InvokeFunction, nullptr};

    template <class Receiver, class Method>
    SignalDelegate(Receiver* receiver, Method method, int)
        : _kind(receiver && method ? &MethodKind<Receiver, Method> : nullptr), _target(receiver), _method{} {
        static_assert(sizeof(Method) <= MethodBytes, "unexpected member-function pointer size");
        static_assert(std::is_trivially_copyable_v<Method>);
        std::memcpy(_method.data(), &method, sizeof(Method));
    }

    bool IsFunction() const { return _kind != nullptr && _kind->methodType == nullptr; }

    MethodWordArray MethodWords() const {
        MethodWordArray words;
        std::memcpy(words.data(), _method.data(), sizeof(words));
        return words;
    }

    // Moves other into this handler, which holds no function, and leaves other null.
    void Take(SignalDelegate& other) noexcept {
        CORVEL_ASSERT(!IsFunction(), "a handler that still holds a function object was moved into");
        _kind = other._kind;
        _target = other._target;
        if (other.IsFunction()) {
            _method.~MethodStorage();
            new (&_function) SharedFunction(std::move(other._function));
            other._function.~SharedFunction();
            new (&other._method) MethodStorage{};
        } else {
            _method = other._method;
        }
        other._kind = nullptr;
        other._target = nullptr;
    }

    const Kind* _kind = nullptr;    // null for a null handler
    const void* _target = nullptr;  // the receiver, or the shared function object
    // The method of a receiver handler, or the owner of a function handler's function object.
    union {
        MethodStorage _method;
        SharedFunction _function;
    };
};

}  // namespace Corvel::Domain::Services::EventDispatcher
