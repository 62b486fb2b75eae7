#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/reactive/Disposable.h"

namespace platform::reactive::detail {

// The stop test of notifications that always run to the end (commands, subjects).
inline constexpr auto NeverStop = [] { return false; };

// The subscriber list behind properties, commands and subjects.
//
// Rules it keeps (the public types document them for their users):
// - subscribers are called in subscription order;
// - a notification calls only those subscribed when it started: one added meanwhile waits for
//   the next notification;
// - a subscriber removed meanwhile is not called any more, even by the notification under way;
// - notifications nest: a notification started from inside a subscriber runs to its end at once.
// Entries are boxed so that a subscriber's function stays where it is while it runs, and removed
// entries are only freed when no notification is under way.
//
// The list is shared: subscription handles hold it weakly, so a handle may outlive its property.
// A subscriber may destroy the property that notifies it: the owner then hands its reference to
// the list itself (Release), and the outermost notification frees the list when it ends. That
// keeps the common path free of reference counting.
template <class... Args>
class ObserverList : public std::enable_shared_from_this<ObserverList<Args...>> {
public:
    using Callback = std::function<void(Args...)>;

    std::uint64_t Add(Callback fn) {
        if (!fn) throw std::invalid_argument("subscriber must be callable");
        const auto id = _nextId++;
        _entries.push_back(std::make_unique<Entry>(Entry{id, std::move(fn), true}));
        return id;
    }

    void Remove(std::uint64_t id) {
        // Ids only grow and entries are appended, so the list is sorted by id.
        auto it =
            std::lower_bound(_entries.begin(), _entries.end(), id,
                             [](const std::unique_ptr<Entry>& e, std::uint64_t key) { return e->id < key; });
        if (it == _entries.end() || (*it)->id != id || !(*it)->alive) return;
        (*it)->alive = false;
        if (_depth == 0) {
            // Freed after the erase: the subscriber's function may own handles of this list.
            auto dead = std::move(*it);
            _entries.erase(it);
        } else {
            _dirty = true;
        }
    }

    Disposable MakeHandle(std::uint64_t id) {
        return Disposable([weak = this->weak_from_this(), id] {
            if (auto list = weak.lock()) list->Remove(id);
        });
    }

    // Calls fn(args...) on the subscriber `id` only (the replay of a new subscription), with the
    // same protection as a notification.
    template <class... CallArgs>
    void CallOne(std::uint64_t id, CallArgs&&... args) {
        Scope scope(*this);
        // A new subscription sits at the end, unless the subscriber it replays to subscribed others.
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            Entry* e = it->get();
            if (e->id == id) {
                if (e->alive) e->fn(std::forward<CallArgs>(args)...);
                return;
            }
        }
    }

    // Notifies the subscribers present now, in order. `stop` is asked after each call whether the
    // rest of this notification has become pointless (a newer one has already reached them).
    template <class Stop, class... CallArgs>
    void Notify(const Stop& stop, const CallArgs&... args) {
        if (_entries.empty()) return;
        Scope scope(*this);
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry* e = _entries[i].get();
            if (!e->alive) continue;
            e->fn(args...);
            if (stop()) break;
        }
    }

    // The owner's destructor: frees the list now, or when the notification under way ends.
    template <class Derived>
    static void Release(std::shared_ptr<Derived>& owner) noexcept {
        if (owner && owner->_depth > 0) {
            ObserverList& list = *owner;
            list._self = std::move(owner);
        }
        owner.reset();
    }

private:
    struct Entry {
        std::uint64_t id;
        Callback fn;
        bool alive;
    };

    // Counts nested notifications; frees removed entries when the outermost one ends, also when
    // a subscriber throws.
    class Scope {
    public:
        explicit Scope(ObserverList& list) : _list(list) { ++_list._depth; }
        ~Scope() {
            if (--_list._depth != 0) return;
            if (_list._dirty) {
                _list._dirty = false;
                // Moved out and freed once the list is whole again: a dead subscriber's function
                // may own handles of this list, which unsubscribe while they are destroyed.
                std::vector<std::unique_ptr<Entry>> dead;
                auto& entries = _list._entries;
                std::size_t kept = 0;
                for (auto& e : entries) {
                    if (e->alive) {
                        entries[kept++] = std::move(e);
                    } else {
                        dead.push_back(std::move(e));
                    }
                }
                entries.resize(kept);
            }
            if (_list._self) {
                // The owner went during the notification; this frees the list, which is not
                // touched again.
                auto last = std::move(_list._self);
            }
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ObserverList& _list;
    };

    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint64_t _nextId = 1;
    int _depth = 0;
    bool _dirty = false;
    std::shared_ptr<ObserverList> _self;  // set only while an owner-less list finishes notifying
};

}  // namespace platform::reactive::detail
