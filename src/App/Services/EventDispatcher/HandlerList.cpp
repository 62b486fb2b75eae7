#include "App/Services/EventDispatcher/HandlerList.h"

#include <algorithm>
#include <utility>

#include "platform/core/Assert.h"

namespace Corvel::App::Services::EventDispatcher {

// Ends the dispatch whether the handlers return or throw.
class HandlerList::DispatchScope {
public:
    explicit DispatchScope(HandlerList& list) : _list(list) { ++_list._dispatching; }
    ~DispatchScope() { _list.EndDispatch(); }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    HandlerList& _list;
};

void HandlerList::Add(SignalDelegate handler) {
    if (!handler) return;
    // Everything that can fail comes before the first change.
    if ((_handlers + 1) * 2 > _slots.size()) GrowSlots();
    if (_freeNumber == None && _lastOf.size() == _lastOf.capacity())
        _lastOf.reserve(std::max<std::size_t>(16, _lastOf.capacity() * 2));
    const auto hash = SlotHash(handler);
    auto& slot = _slots[FindSlot(handler, hash)];
    const bool known = slot.number != None;
    const std::uint32_t number = known                 ? slot.number
                                 : _freeNumber != None ? _freeNumber
                                                       : static_cast<std::uint32_t>(_lastOf.size());
    const auto position = static_cast<std::uint32_t>(_registrations.size());
    _registrations.emplace_back(std::move(handler), known ? _lastOf[number] : None, number);

    if (!known) {
        if (number == _freeNumber) {
            _freeNumber = _lastOf[number];
        } else {
            _lastOf.push_back(None);
        }
        slot = Slot{number, hash};
        ++_handlers;
    }
    _lastOf[number] = position;
    ++_live;
}

bool HandlerList::Remove(const SignalDelegate& handler) {
    if (_handlers == 0 || !handler) return false;
    const auto slot = FindSlot(handler, SlotHash(handler));
    const std::uint32_t number = _slots[slot].number;
    if (number == None) return false;

    auto& registration = _registrations[_lastOf[number]];
    CORVEL_ASSERT(registration.withdrawnAt == Live, "a handler's last registration was already withdrawn");
    registration.withdrawnAt = ++_withdrawals;
    --_live;
    if (registration.previous == None) {
        EraseSlot(slot);
        _lastOf[number] = _freeNumber;
        _freeNumber = number;
    } else {
        _lastOf[number] = registration.previous;
    }

    if (_dispatching > 0) {
        ++_unreleased;
        return true;
    }
    // Destroyed on return, once the list is whole again.
    const SignalDelegate released = std::move(registration.handler);
    CompactIfSparse();
    return true;
}

void HandlerList::Dispatch(const ISignal& signal) {
    const std::size_t end = _registrations.size();
    const std::uint64_t start = _withdrawals;
    const DispatchScope scope(*this);
    // Indexed afresh each time: a handler that subscribes may move the array. A handler call
    // reads nothing of its registration once the handler runs.
    for (std::size_t i = 0; i < end; ++i) {
        const Registration& registration = _registrations[i];
        if (registration.withdrawnAt > start) registration.handler(signal);
    }
}

void HandlerList::EndDispatch() {
    CORVEL_ASSERT(_dispatching > 0, "a dispatch ended that had not begun");
    if (_dispatching > 1 || _unreleased == 0) {
        if (--_dispatching == 0) CompactIfSparse();
        return;
    }
    // The outermost dispatch is over, so no one calls the handlers withdrawn meanwhile. Releasing
    // one may use the bus again; until all are released the list counts as dispatching, which
    // keeps positions fixed; a release that withdraws more starts another pass.
    while (_unreleased > 0) {
        for (std::size_t i = 0; _unreleased > 0 && i < _registrations.size(); ++i) {
            auto& registration = _registrations[i];
            if (registration.withdrawnAt == Live || !registration.handler) continue;
            --_unreleased;
            const SignalDelegate released = std::move(registration.handler);
        }
    }
    --_dispatching;
    CompactIfSparse();
}

void HandlerList::CompactIfSparse() {
    const std::size_t withdrawn = _registrations.size() - _live;
    if (withdrawn > 0 && withdrawn * 2 >= _registrations.size()) Compact();
}

// Every withdrawn registration holds a null handler here, so nothing that moves or dies runs a
// handler's destructor.
void HandlerList::Compact() {
    CORVEL_ASSERT(_dispatching == 0, "registrations squeezed out while a dispatch walks them");
    std::uint32_t next = 0;
    for (auto& registration : _registrations) {
        if (registration.withdrawnAt != Live) continue;
        // The registrations of one handler come in order, so when one links back, its handler's
        // entry already holds the new position of the registration it links to.
        if (registration.previous != None) registration.previous = _lastOf[registration.number];
        _lastOf[registration.number] = next;
        if (&registration != &_registrations[next]) _registrations[next] = std::move(registration);
        ++next;
    }
    _registrations.erase(_registrations.begin() + next, _registrations.end());
    CORVEL_ASSERT(_registrations.size() == _live, "the live count and the live registrations differ");
}

std::uint32_t HandlerList::SlotHash(const SignalDelegate& handler) {
    const std::uint64_t hash = handler.Hash();
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

std::size_t HandlerList::FindSlot(const SignalDelegate& handler, std::uint32_t hash) const {
    const std::size_t mask = _slots.size() - 1;
    CORVEL_ASSERT(!_slots.empty() && (_slots.size() & mask) == 0 && _handlers * 2 <= _slots.size(),
                  "the handler table is a power of two in size and at most half full");
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = _slots[i];
        if (slot.number == None) return i;
        if (slot.hash == hash && _registrations[_lastOf[slot.number]].handler == handler) return i;
    }
}

void HandlerList::GrowSlots() {
    std::vector<Slot> grown(std::max<std::size_t>(16, _slots.size() * 2));
    const std::size_t mask = grown.size() - 1;
    for (const auto& slot : _slots) {
        if (slot.number == None) continue;
        std::size_t i = slot.hash & mask;
        while (grown[i].number != None)
            i = (i + 1) & mask;
        grown[i] = slot;
    }
    _slots = std::move(grown);
}

// Linear probing without markers: later slots of the same probe run shift back into the hole.
void HandlerList::EraseSlot(std::size_t hole) {
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = (hole + 1) & mask; _slots[i].number != None; i = (i + 1) & mask) {
        const std::size_t home = _slots[i].hash & mask;
        // The slot may move into the hole only if the hole lies on its probe run.
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            _slots[hole] = _slots[i];
            hole = i;
        }
    }
    _slots[hole] = Slot{};
    --_handlers;
}

}  // namespace Corvel::App::Services::EventDispatcher
