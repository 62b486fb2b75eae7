#pragma once

// The application's signal bus (rules in IEventDispatcherService.h).
//
// Each signal type maps to an immutable handler list. Subscribe and Unsubscribe never change a
// list in place: they build a new one and put it in the map, so a dispatch walks the list that was
// current when it started, whatever its handlers subscribe or withdraw meanwhile. A dispatch does
// one map look-up and walks the list without copying it; the cost of change lies on Subscribe and
// Unsubscribe, which happen when receivers are created or disposed. Entries are never removed
// from the map.
//
// Threading: main thread only; no lock.

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"

namespace Corvel::App::Services::EventDispatcher {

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
    using HandlerList = std::shared_ptr<const std::vector<SignalDelegate>>;
    std::unordered_map<std::type_index, HandlerList> _signals;
};

}  // namespace Corvel::App::Services::EventDispatcher
