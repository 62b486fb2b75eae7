#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/detail/ObserverList.h"

namespace platform::reactive {

// An observable value: the state of a view model (a visibility flag, a selected index, a text).
//
// Rules, on which the order of events of the screens rests:
// - Subscribe() hands the current value to the new subscriber at once, before it returns, and
//   then every change.
// - SetValue() notifies only when the new value differs from the current one by T's operator==
//   (a float 0.0 and -0.0 are equal; a NaN differs from everything, so writing NaN notifies).
// - Subscribers are called synchronously, in the order in which they subscribed.
// - Re-entrant writes: a subscriber may write the property. The nested notification of the newer
//   value runs at once, to every subscriber, in order; the notification it interrupted then stops,
//   because the subscribers it had not reached have already received the newer value. So the
//   last value every subscriber has seen is always the current one (none is left with a stale
//   value), and a subscriber before the writer sees both values in order.
// - A subscriber added during a notification receives the current value once, while it
//   subscribes, and is not called again by the notification under way.
// - A subscription disposed during a notification is not called by it any more, whether it is
//   the running subscriber itself or a later one.
// - A subscriber that throws stops the notification; the error reaches the writer (the value is
//   already written). A subscriber that throws while receiving its first value is not subscribed.
// - Destroying the property ends its subscriptions; their handles become inert. A subscriber may
//   destroy the property while it is being notified: the notification under way ends safely.
//
// Values are handed out as a copy taken when the notification starts, so a subscriber's argument
// does not change under it when another subscriber writes the property.
//
// Not copyable or movable: it is an identity that views and presenters share. A view model whose
// copies must share their observables holds them through std::shared_ptr.
//
// Threading: not thread-safe; use it on the loop thread only.
template <class T>
requires std::equality_comparable<T> && std::copy_constructible<T>
class ReactiveProperty {
public:
    ReactiveProperty() requires std::default_initializable<T> : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : _core(std::make_shared<Core>(std::move(initial))) {}
    ~ReactiveProperty() { Core::Release(_core); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _core->value; }

    void SetValue(T value) {
        Core& core = *_core;
        if (core.value == value) return;
        core.value = std::move(value);
        const auto version = ++core.version;
        const T snapshot = core.value;
        core.Notify([&core, version] { return core.version != version; }, snapshot);
    }

    Disposable Subscribe(std::function<void(const T&)> onNext) {
        Core& core = *_core;
        const auto id = core.Add(std::move(onNext));
        // Made before the replay: if the replay throws, unwinding this handle unsubscribes.
        Disposable handle = core.MakeHandle(id);
        const T snapshot = core.value;
        core.CallOne(id, snapshot);
        return handle;
    }

private:
    struct Core : detail::ObserverList<const T&> {
        explicit Core(T initial) : value(std::move(initial)) {}
        T value;
        std::uint64_t version = 0;
    };

    std::shared_ptr<Core> _core;
};

}  // namespace platform::reactive
