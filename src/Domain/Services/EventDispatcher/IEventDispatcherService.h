#pragma once

// The one application-wide signal bus.

#include <type_traits>
#include <typeindex>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Domain/Services/EventDispatcher/SignalDelegate.h"

namespace Corvel::Domain::Services::EventDispatcher {

// Delivery is synchronous, on the caller's thread, in subscription order, keyed by the signal type
// named at the call (the template argument), never by the run-time class of the signal object:
//
//     bus.Subscribe<KillEnemy>(handler);
//     bus.Dispatch(KillEnemy(EnemyIDs::Melee));   // T deduced from the static type
//
// Threading: main thread only; no lock.
class IEventDispatcherService {
public:
    virtual ~IEventDispatcherService() = default;

    // Appends without a duplicate test (a handler subscribed twice runs twice).
    template <class T>
    void Subscribe(SignalDelegate callback) {
        static_assert(std::is_base_of_v<ISignal, T>, "signals derive from ISignal");
        SubscribeType(typeid(T), std::move(callback));
    }

    // Withdraws the last registration equal to the given handler.
    template <class T>
    void Unsubscribe(const SignalDelegate& callback) {
        static_assert(std::is_base_of_v<ISignal, T>, "signals derive from ISignal");
        UnsubscribeType(typeid(T), callback);
    }

    // Rules every implementation keeps:
    //  - A signal without handlers is dropped silently.
    //  - A dispatch works on the handler list that was current when it started: a handler subscribed
    //    during a dispatch is first called by the next one; a handler withdrawn during a dispatch is
    //    still called by the dispatch in progress if it had not been reached. A dispatch made from
    //    inside a handler runs completely, with its own list, before the outer one goes on.
    //  - An error raised by a handler stops the remaining handlers for that signal and reaches the
    //    sender unchanged; the next dispatch calls every handler again.
    template <class T>
    void Dispatch(const T& signal) {
        static_assert(std::is_base_of_v<ISignal, T>, "signals derive from ISignal");
        DispatchType(typeid(T), signal);
    }

    // The type-erased forms behind the templates, keyed by the signal type.
    virtual void SubscribeType(std::type_index signalType, SignalDelegate callback) = 0;
    virtual void UnsubscribeType(std::type_index signalType, const SignalDelegate& callback) = 0;
    virtual void DispatchType(std::type_index signalType, const ISignal& signal) = 0;
};

}  // namespace Corvel::Domain::Services::EventDispatcher
