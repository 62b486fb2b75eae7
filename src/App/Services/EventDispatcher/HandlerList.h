#pragma once

// The handlers of one signal type, in subscription order (rules in IEventDispatcherService.h).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Domain/Services/EventDispatcher/SignalDelegate.h"

namespace Corvel::App::Services::EventDispatcher {

// Registrations live in one array, in subscription order. Each distinct handler has a number while
// it is registered: an open-addressing table finds the number by the handler, and the number gives
// the position of the handler's last live registration. Each registration links to the previous
// live one of an equal handler.
// Threading: main thread only; no lock.
class HandlerList {
public:
    using ISignal = Domain::Services::EventDispatcher::ISignal;
    using SignalDelegate = Domain::Services::EventDispatcher::SignalDelegate;

    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // Appends a registration; a null handler is ignored.
    void Add(SignalDelegate handler);
    // Withdraws the last live registration equal to the handler; false when there is none.
    // A withdrawal does not move the others: it stamps the registration with its sequence number. It
    // always takes the last one, so the links never point at a withdrawn registration, and it finds its
    // registration without a scan. A withdrawn handler is released at once, or, when a dispatch of this
    // type is running (it may still be called), when the outermost such dispatch ends. Releasing it may
    // run a function object's destructor, which may itself use the bus.
    bool Remove(const SignalDelegate& handler);
    // Notes the sequence number and the array length when it starts and calls exactly the
    // registrations that were live then, so its handlers may subscribe, withdraw and dispatch again (on
    // this type or any other) while it walks.
    void Dispatch(const ISignal& signal);

    // Live registrations.
    std::size_t Count() const { return _live; }

private:
    static constexpr std::uint32_t None = UINT32_MAX;
    static constexpr std::uint64_t Live = UINT64_MAX;

    struct Registration {
        Registration(SignalDelegate&& handler, std::uint32_t previous, std::uint32_t number) noexcept
            : handler(std::move(handler)), previous(previous), number(number) {}

        SignalDelegate handler;
        std::uint64_t withdrawnAt = Live;
        std::uint32_t previous = None;  // the previous live registration of an equal handler
        std::uint32_t number = None;    // the handler's number; stale once withdrawn
    };

    struct Slot {
        std::uint32_t number = None;
        std::uint32_t hash = 0;
    };

    class DispatchScope;

    static std::uint32_t SlotHash(const SignalDelegate& handler);
    std::size_t FindSlot(const SignalDelegate& handler, std::uint32_t hash) const;
    void GrowSlots();
    void EraseSlot(std::size_t hole);
    void EndDispatch();
    // The stamped registrations are squeezed out once no dispatch of this type is running and they make
    // up half of the array, so a withdrawal costs constant time on average, in any order. Squeezing is
    // one pass in order: the table holds numbers, not positions, so it is left alone.
    void CompactIfSparse();
    void Compact();

    std::vector<Registration> _registrations;
    std::vector<Slot> _slots;  // a power of two in size, at most half full
    // By handler number: the last live registration, or for a free number the next free one.
    std::vector<std::uint32_t> _lastOf;
    std::uint32_t _freeNumber = None;
    std::size_t _handlers = 0;  // numbers in use, and occupied slots
    std::size_t _live = 0;
    std::size_t _unreleased = 0;  // withdrawn during a dispatch, handler still held
    std::uint64_t _withdrawals = 0;
    int _dispatching = 0;
};

}  // namespace Corvel::App::Services::EventDispatcher
