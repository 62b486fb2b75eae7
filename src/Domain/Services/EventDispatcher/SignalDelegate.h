#pragma once

// A signal handler: a callable taking the ISignal. Handlers made from a receiver and one of its
// methods compare equal when they name the same receiver and the same method, even when made
// separately, so a receiver unsubscribes with a freshly made handler:
//
//     bus.Subscribe<KillEnemy>(SignalDelegate(this, &MissionHandler::OnSignal));
//     bus.Unsubscribe<KillEnemy>(SignalDelegate(this, &MissionHandler::OnSignal));
//
// A handler made from a plain function object is equal only to its own copies. A default-made
// handler is null (false in a boolean test); the bus ignores it.
//
// The receiver is borrowed, not owned: it must unsubscribe before it is destroyed.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::Services::EventDispatcher {

class SignalDelegate {
public:
    using Function = std::function<void(const ISignal&)>;

    SignalDelegate() = default;

    template <class Object, class Receiver>
    requires std::is_base_of_v<Receiver, Object> SignalDelegate(Object* object,
                                                                void (Receiver::*method)(const ISignal&))
        : SignalDelegate(static_cast<Receiver*>(object), method, 0) {}

    template <class Object, class Receiver>
    requires std::is_base_of_v<Receiver, Object> SignalDelegate(const Object* object,
                                                                void (Receiver::*method)(const ISignal&)
                                                                    const)
        : SignalDelegate(static_cast<const Receiver*>(object), method, 0) {}

    // A handler bound to no receiver method; equal only to copies of itself.
    explicit SignalDelegate(Function function) : _call(std::move(function)), _functionId(NextFunctionId()) {}

    void operator()(const ISignal& signal) const { _call(signal); }
    explicit operator bool() const { return static_cast<bool>(_call); }

    bool operator==(const SignalDelegate& other) const {
        if (!_call || !other._call) return !_call && !other._call;
        if (_functionId != 0 || other._functionId != 0) return _functionId == other._functionId;
        return _target == other._target && *_methodType == *other._methodType && _method == other._method;
    }

private:
    static constexpr std::size_t MethodBytes = 2 * sizeof(void*);

    template <class Receiver, class Method>
    SignalDelegate(Receiver* receiver, Method method, int)
        : _call(receiver && method
                    ? Function([receiver, method](const ISignal& s) { (receiver->*method)(s); })
                    : Function()),
          _target(receiver),
          _methodType(&typeid(Method)) {
        StoreMethod(method);
    }

    template <class Method>
    void StoreMethod(Method method) {
        static_assert(sizeof(Method) <= MethodBytes, "unexpected member-function pointer size");
        std::memcpy(_method.data(), &method, sizeof(Method));
    }

    static std::uint64_t NextFunctionId();

    Function _call;
    const void* _target = nullptr;
    const std::type_info* _methodType = nullptr;
    std::array<unsigned char, MethodBytes> _method{};
    std::uint64_t _functionId = 0;
};

}  // namespace Corvel::Domain::Services::EventDispatcher
