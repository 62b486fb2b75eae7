#pragma once

#include <functional>
#include <memory>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/detail/ObserverList.h"

namespace platform::reactive {

// A plain stream of values: OnNext() hands the value to every subscriber; nothing is kept or
// replayed. Ordering, nesting, disposal and error rules are those of ReactiveCommand.
//
// Not copyable or movable; share it through std::shared_ptr. Loop thread only.
template <class T>
class Subject {
public:
    Subject() = default;
    ~Subject() { detail::ObserverList<const T&>::Release(_list); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { _list->Notify(detail::NeverStop, value); }

    Disposable Subscribe(std::function<void(const T&)> onNext) {
        return _list->MakeHandle(_list->Add(std::move(onNext)));
    }

private:
    std::shared_ptr<detail::ObserverList<const T&>> _list =
        std::make_shared<detail::ObserverList<const T&>>();
};

}  // namespace platform::reactive
