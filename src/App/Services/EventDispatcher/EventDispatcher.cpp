/*
 * Routes a signal to the handler list of its type. Find first probes a table keyed by the address
 * of the type's name, then falls back to the map keyed by type_index and remembers the new address
 * on a hit. Subscribing is what creates a list; withdrawing or dispatching for an unknown type
 * does nothing.
 */
#include "App/Services/EventDispatcher/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/core/Assert.h"

namespace Corvel::App::Services::EventDispatcher {

void EventDispatcher::SubscribeType(std::type_index signalType, SignalDelegate callback) {
    if (!callback) return;
    HandlerList* list = Find(signalType);
    if (list == nullptr) {
        list = &_signals[signalType];
        Remember(signalType.name(), *list);
    }
    list->Add(std::move(callback));
}

void EventDispatcher::UnsubscribeType(std::type_index signalType, const SignalDelegate& callback) {
    if (HandlerList* list = Find(signalType)) list->Remove(callback);
}

void EventDispatcher::DispatchType(std::type_index signalType, const ISignal& signal) {
    if (HandlerList* list = Find(signalType)) list->Dispatch(signal);
}

std::size_t EventDispatcher::HandlerCount(std::type_index signalType) const {
    const auto found = _signals.find(signalType);
    return found == _signals.end() ? 0 : found->second.Count();
}

HandlerList* EventDispatcher::Find(std::type_index signalType) {
    // NameSlotOf needs a table that is not empty, and the first Remember is what allocates it.
    if (_names > 0) {
        if (HandlerList* list = _byName[NameSlotOf(signalType.name())].list) return list;
    }
    return FindByType(signalType);
}

HandlerList* EventDispatcher::FindByType(std::type_index signalType) {
    const char* name = signalType.name();
    const auto found = _signals.find(signalType);
    if (found == _signals.end()) return nullptr;
    Remember(name, found->second);
    return &found->second;
}

// Returns the slot holding this address, or the empty slot where it belongs. The probe ends
// because at least half the slots are empty.
std::size_t EventDispatcher::NameSlotOf(const char* name) const {
    const std::size_t mask = _byName.size() - 1;
    CORVEL_ASSERT(!_byName.empty() && (_byName.size() & mask) == 0 && _names * 2 <= _byName.size(),
                  "the name table is a power of two in size and at most half full");
    // Fibonacci hashing spreads the aligned addresses over the table.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(name));
    std::size_t i = static_cast<std::size_t>((address * 0x9e3779b97f4a7c15ULL) >> 32) & mask;
    while (_byName[i].name != nullptr && _byName[i].name != name)
        i = (i + 1) & mask;
    return i;
}

void EventDispatcher::Remember(const char* name, HandlerList& list) {
    // Growth comes before the insert: 16 slots take 8 names, and the ninth, (8 + 1) * 2 = 18,
    // doubles the table to 32. Old entries are placed again because the mask has changed.
    if ((_names + 1) * 2 > _byName.size()) {
        std::vector<NameSlot> previous(std::max<std::size_t>(16, _byName.size() * 2));
        previous.swap(_byName);
        for (const auto& slot : previous) {
            if (slot.name != nullptr) _byName[NameSlotOf(slot.name)] = slot;
        }
    }
    // Callers pass only an address the table lacks; one already present would be counted twice.
    _byName[NameSlotOf(name)] = NameSlot{name, &list};
    ++_names;
}

}  // namespace Corvel::App::Services::EventDispatcher
