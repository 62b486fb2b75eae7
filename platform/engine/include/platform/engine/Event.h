#pragma once

// Event<Args...>: a multicast event with handler identity, the shape gameplay components use for
// their public events (`PlayerHealthChangeEvent`, `enemyDownEvent`, ...).

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/ObjectRef.h"

namespace platform::engine {

class Component;

// The authored description of one connection of an event (what a copy of the component writes).
struct EventConnection {
    enum class Argument { None, Fixed, EventArguments };

    ObjectRef<Component> target;
    std::string component;  // the target's registered type name
    std::string method;     // a method registered for that type
    Argument argument = Argument::None;
    std::string fixedArgument;  // Argument::Fixed: the authored value, as JSON text
};

// The identity of a handler added as a plain callable.
class EventToken {
public:
    EventToken() = default;
    bool Valid() const { return _id != 0; }
    friend bool operator==(const EventToken&, const EventToken&) = default;

private:
    template <typename...>
    friend class Event;
    explicit EventToken(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

// Not thread-safe; use on the loop thread.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    // How a connection calls its target (bound when the connection is read).
    using ConnectionCall = std::function<void(Component&, Args...)>;
    struct Connection {
        EventConnection description;
        ConnectionCall call;
    };

    Event() = default;
    // Events are members of components; copying one would silently share or drop listeners.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // A callable; `owner` (optional) lets RemoveAll(owner) take it away.
    //
    // A handler added as (object, member function) is removed by naming the same pair; a
    // handler added as a plain callable is removed by the token Add returned; RemoveAll(owner) removes
    // every handler added with that owner. The same handler may be added twice and then runs twice;
    // Remove takes away the most recently added match.
    EventToken Add(Handler handler, const void* owner = nullptr) {
        Entry e;
        e.fn = std::move(handler);
        e.owner = owner;
        e.token = NextToken();
        const EventToken token(e.token);
        Modify([&](std::vector<Entry>& list) { list.push_back(std::move(e)); });
        return token;
    }

    // A member function of target; removed with Remove(target, method).
    template <typename T, typename R, typename... P>
    void Add(T* target, R (T::*method)(P...)) {
        Entry e;
        e.fn = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        e.owner = target;
        e.hasMethod = true;
        e.method = MethodKey(method);
        e.token = NextToken();
        Modify([&](std::vector<Entry>& list) { list.push_back(std::move(e)); });
    }

    template <typename T, typename R, typename... P>
    void Add(T* target, R (T::*method)(P...) const) {
        Entry e;
        e.fn = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        e.owner = target;
        e.hasMethod = true;
        e.method = MethodKey(method);
        e.token = NextToken();
        Modify([&](std::vector<Entry>& list) { list.push_back(std::move(e)); });
    }

    bool Remove(EventToken token) {
        if (!token.Valid()) return false;
        return RemoveLast([&](const Entry& e) { return e.token == token._id; });
    }

    template <typename T, typename R, typename... P>
    bool Remove(T* target, R (T::*method)(P...)) {
        const auto key = MethodKey(method);
        return RemoveLast(
            [&](const Entry& e) { return e.hasMethod && e.owner == target && e.method == key; });
    }

    template <typename T, typename R, typename... P>
    bool Remove(T* target, R (T::*method)(P...) const) {
        const auto key = MethodKey(method);
        return RemoveLast(
            [&](const Entry& e) { return e.hasMethod && e.owner == target && e.method == key; });
    }

    // Removes every handler added with this owner (object or callable owner); answers how many.
    std::size_t RemoveAll(const void* owner) {
        if (owner == nullptr || !_list) return 0;
        std::size_t removed = 0;
        Modify([&](std::vector<Entry>& list) {
            removed = std::erase_if(list, [&](const Entry& e) { return e.owner == owner; });
        });
        return removed;
    }

    // Replaces the authored connections (the field readers' entry).
    //
    // An event field of a registered component may hold
    // connections read with the scene (see ComponentFields.h): a target component and one of its
    // registered methods, called with nothing, a fixed argument or the event's own arguments. Raise
    // calls them first, in authored order, then the handlers added in code. A connection whose target
    // has been destroyed since is skipped. Count, Clear and the Remove family concern the handlers
    // added in code only; the connections change only when the field is read again.
    void SetConnections(std::vector<Connection> connections) {
        _connections = connections.empty()
                           ? nullptr
                           : std::make_shared<const std::vector<Connection>>(std::move(connections));
    }
    std::size_t ConnectionCount() const { return _connections ? _connections->size() : 0; }
    std::vector<EventConnection> Connections() const {
        std::vector<EventConnection> out;
        if (_connections)
            for (const Connection& c : *_connections)
                out.push_back(c.description);
        return out;
    }

    void Clear() { _list.reset(); }
    std::size_t Count() const { return _list ? _list->size() : 0; }
    bool Empty() const { return Count() == 0; }

    // Walks the list as it was when Raise began: handlers added during a raise first run
    // at the next raise, handlers removed during a raise still run in this one. Handlers run in the
    // order they were added. An exception from a handler stops the remaining handlers and reaches the
    // caller of Raise.
    void Raise(Args... args) const {
        // The lists as they are now; later changes make new ones.
        const auto connections = _connections;
        const auto snapshot = _list;
        if (connections)
            for (const Connection& c : *connections)
                if (Component* target = c.description.target.Get()) c.call(*target, args...);
        if (!snapshot) return;
        for (const Entry& e : *snapshot)
            e.fn(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        Handler fn;
        const void* owner = nullptr;
        bool hasMethod = false;
        Key method{};
        std::uint64_t token = 0;
    };

    template <typename M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer larger than expected");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    std::uint64_t NextToken() { return ++_lastToken; }

    // Copy-on-write: a raise in progress keeps the list it started with.
    template <typename F>
    void Modify(F&& change) {
        auto next =
            _list ? std::make_shared<std::vector<Entry>>(*_list) : std::make_shared<std::vector<Entry>>();
        change(*next);
        _list = next->empty() ? nullptr : std::shared_ptr<const std::vector<Entry>>(std::move(next));
    }

    template <typename Pred>
    bool RemoveLast(Pred pred) {
        if (!_list) return false;
        for (std::size_t i = _list->size(); i-- > 0;) {
            if (pred((*_list)[i])) {
                Modify([&](std::vector<Entry>& list) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                });
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<const std::vector<Connection>> _connections;
    std::shared_ptr<const std::vector<Entry>> _list;
    std::uint64_t _lastToken = 0;
};

}  // namespace platform::engine
