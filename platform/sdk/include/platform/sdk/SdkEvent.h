#pragma once

// A notification of an outside service with any number of listeners.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform::sdk {

// Loop thread only.
template <class... Args>
class SdkEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Answers an id for Remove; never 0.
    std::uint64_t Add(Listener listener) {
        _listeners.push_back({++_lastId, std::move(listener)});
        return _lastId;
    }
    bool Remove(std::uint64_t id) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
            if (it->first == id) {
                _listeners.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { _listeners.clear(); }
    std::size_t Count() const { return _listeners.size(); }

    // Calls the listeners in the order they were added, on a copy of the list: a listener
    // added or removed during a call takes effect from the next Invoke. A listener that throws stops
    // that Invoke (the stand-ins invoke from their CallbackQueue, which reports the error).
    void Invoke(const Args&... args) const {
        auto copy = _listeners;
        for (auto& entry : copy)
            entry.second(args...);
    }

private:
    std::vector<std::pair<std::uint64_t, Listener>> _listeners;
    std::uint64_t _lastId = 0;
};

}  // namespace platform::sdk
