#pragma once

// The application's signal bus (rules in IEventDispatcherService.h).

#include <cstddef>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "App/Services/EventDispatcher/HandlerList.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"

namespace Corvel::App::Services::EventDispatcher {

// Each signal type owns a HandlerList, which gives every dispatch the list that was current when it
// started without copying anything: subscribing and withdrawing cost constant time on average,
// whatever the number of receivers and whichever order they leave in, and a dispatch walks one array.
// Threading: main thread only; no lock.
class EventDispatcher final : public Domain::Services::EventDispatcher::IEventDispatcherService {
public:
    using ISignal = Domain::Services::EventDispatcher::ISignal;
    using SignalDelegate = Domain::Services::EventDispatcher::SignalDelegate;

    void SubscribeType(std::type_index signalType, SignalDelegate callback) override;
    void UnsubscribeType(std::type_index signalType, const SignalDelegate& callback) override;
    void DispatchType(std::type_index signalType, const ISignal& signal) override;

    // Handlers registered for a signal type (0 for a type never subscribed).
    std::size_t HandlerCount(std::type_index signalType) const;

private:
    struct NameSlot {
        const char* name = nullptr;
        HandlerList* list = nullptr;
    };

    // The type's list, or null when the type was never subscribed.
    HandlerList* Find(std::type_index signalType);
    // Kept out of line: the search by the full name is rare, and would slow every Find.
    [[gnu::noinline]] HandlerList* FindByType(std::type_index signalType);
    std::size_t NameSlotOf(const char* name) const;
    void Remember(const char* name, HandlerList& list);

    // Lists are never removed, and stay where they are while the map grows, so a handler may subscribe
    // to a new type while its own list is being walked.
    std::unordered_map<std::type_index, HandlerList> _signals;
    // Finding a type's list by its type_index hashes the whole type name, which would cost more than a
    // dispatch to a few handlers. So the lists are also found by the address of the type's name: an
    // address names one type, and a type whose name lives at a second address (a type_info object of
    // another shared library) is found once through the type_index and then known by both.
    std::vector<NameSlot> _byName;  // a power of two in size, at most half full; never shrinks
    std::size_t _names = 0;
};

}  // namespace Corvel::App::Services::EventDispatcher
