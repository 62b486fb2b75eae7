#include "App/Services/EventDispatcher/EventDispatcher.h"

#include <algorithm>
#include <iterator>

namespace Corvel::App::Services::EventDispatcher {

void EventDispatcher::SubscribeType(std::type_index signalType, SignalDelegate callback) {
    auto& entry = _signals[signalType];
    if (!entry) entry = std::make_shared<const std::vector<SignalDelegate>>();
    if (!callback) return;
    auto next = std::make_shared<std::vector<SignalDelegate>>();
    next->reserve(entry->size() + 1);
    *next = *entry;
    next->push_back(std::move(callback));
    entry = std::move(next);
}

void EventDispatcher::UnsubscribeType(std::type_index signalType, const SignalDelegate& callback) {
    const auto found = _signals.find(signalType);
    if (found == _signals.end()) return;
    const auto& current = *found->second;
    const auto last = std::find(current.rbegin(), current.rend(), callback);
    if (last == current.rend()) return;
    auto next = std::make_shared<std::vector<SignalDelegate>>();
    next->reserve(current.size() - 1);
    const auto skip = std::prev(last.base());
    for (auto it = current.begin(); it != current.end(); ++it) {
        if (it != skip) next->push_back(*it);
    }
    found->second = std::move(next);
}

void EventDispatcher::DispatchType(std::type_index signalType, const ISignal& signal) {
    const auto found = _signals.find(signalType);
    if (found == _signals.end()) return;
    // Holding the list keeps it alive when a handler replaces the map's entry.
    const HandlerList handlers = found->second;
    for (const auto& handler : *handlers)
        handler(signal);
}

std::size_t EventDispatcher::HandlerCount(std::type_index signalType) const {
    const auto found = _signals.find(signalType);
    return found == _signals.end() ? 0 : found->second->size();
}

}  // namespace Corvel::App::Services::EventDispatcher
