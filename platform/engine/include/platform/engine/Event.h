#pragma once

// Event<Args...>: a multicast event with handler identity, the shape gameplay components use for
// their public events (`PlayerHealthChangeEvent`, `enemyDownEvent`, ...).
//
// Identity. A handler added as (object, member function) is removed by naming the same pair; a
// handler added as a plain callable is removed by the token Add returned; RemoveAll(owner) removes
// every handler added with that owner. The same handler may be added twice and then runs twice;
// Remove takes away the most recently added match.
//
// Raising. Raise walks the list as it was when Raise began: handlers added during a raise first run
// at the next raise, handlers removed during a raise still run in this one. Handlers run in the
// order they were added. An exception from a handler stops the remaining handlers and reaches the
// caller of Raise.
//
// Threading: not thread-safe; use on the loop thread.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::engine {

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

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Events are members of components; copying one would silently share or drop listeners.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // A callable; `owner` (optional) lets RemoveAll(owner) take it away.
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

    void Clear() { _list.reset(); }
    std::size_t Count() const { return _list ? _list->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) const {
        const auto snapshot = _list;  // the list as it is now; later changes make a new one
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

    std::shared_ptr<const std::vector<Entry>> _list;
    std::uint64_t _lastToken = 0;
};

}  // namespace platform::engine
