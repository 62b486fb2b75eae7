#pragma once

#include <functional>
#include <memory>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/detail/ObserverList.h"

namespace platform::reactive {

// A user action of a view model (play, home, a level button's value): Execute() notifies every
// subscriber, on every execution, with the parameter; a new subscriber is told nothing of earlier
// executions. ReactiveCommand<> carries no parameter.
//
// Rules as for ReactiveProperty: subscribers in subscription order, synchronously; one added
// during an execution waits for the next; one disposed during an execution is not called by it.
// An execution started from inside a subscriber runs to its end at once, and the outer execution
// then goes on with its remaining subscribers (each execution is its own event). A subscriber
// that throws stops the execution and the error reaches the caller of Execute(). There is no
// CanExecute: every execution notifies.
//
// Not copyable or movable; share it through std::shared_ptr. Loop thread only.
template <class T = void>
class ReactiveCommand {
public:
    ReactiveCommand() = default;
    ~ReactiveCommand() { detail::ObserverList<const T&>::Release(_list); }
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    void Execute(const T& parameter) { _list->Notify(detail::NeverStop, parameter); }

    Disposable Subscribe(std::function<void(const T&)> onExecute) {
        return _list->MakeHandle(_list->Add(std::move(onExecute)));
    }

private:
    std::shared_ptr<detail::ObserverList<const T&>> _list =
        std::make_shared<detail::ObserverList<const T&>>();
};

template <>
class ReactiveCommand<void> {
public:
    ReactiveCommand() = default;
    ~ReactiveCommand() { detail::ObserverList<>::Release(_list); }
    ReactiveCommand(const ReactiveCommand&) = delete;
    ReactiveCommand& operator=(const ReactiveCommand&) = delete;

    void Execute() { _list->Notify(detail::NeverStop); }

    Disposable Subscribe(std::function<void()> onExecute) {
        return _list->MakeHandle(_list->Add(std::move(onExecute)));
    }

private:
    std::shared_ptr<detail::ObserverList<>> _list = std::make_shared<detail::ObserverList<>>();
};

}  // namespace platform::reactive
