#pragma once

// The base of every screen's view component.

#include <memory>
#include <optional>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/IDisposable.h"

namespace Corvel::View {

// A view binds its widgets to its view model when it is configured, keeping each subscription here,
// and may start waits that must end with it, passing them the token of its cancellation source.
// Loop thread only.
class View : public platform::engine::Behaviour {
public:
    // Replaces an earlier dispose behaviour.
    void SetDisposeBehavior(std::shared_ptr<platform::reactive::IDisposable> disposable) {
        _disposeBehavior = std::move(disposable);
    }

    // At the end of the frame in which the destruction was asked:
    //   1. the cancellation source, if one was made, is cancelled, so every wait on its token ends;
    //   2. the subscriptions are disposed in the order they were added;
    //   3. the list is emptied;
    //   4. the dispose behaviour, if one was set, is disposed.
    // If disposing a subscription raises, the walk stops there and the error leaves OnDestroy (the engine
    // reports it); steps 3 and 4 are then skipped. A derived view that overrides OnDestroy calls
    // View::OnDestroy().
    void OnDestroy() override;

    std::size_t SubscriptionCount() const { return _disposables.size(); }

protected:
    // Keeps a subscription made while configuring until the view is destroyed.
    void AddSubscription(platform::reactive::Disposable subscription) {
        _disposables.push_back(std::move(subscription));
    }

    // Keeps a routine the view started (a slide, a fade) until it ends or the view goes; then it
    // stops where it waits. A routine left to itself would wait for ever on a transition the world
    // ended, and never be freed.
    void Run(platform::async::Task<> routine) {
        std::erase_if(_routines, [](const platform::async::Task<>& r) { return r.IsCompleted(); });
        if (!routine.IsCompleted()) _routines.push_back(std::move(routine));
    }

    // The token of the view's cancellation source, made on first use.
    platform::async::CancellationToken CancellationToken() {
        if (!_cancellationTokenSource) _cancellationTokenSource.emplace();
        return _cancellationTokenSource->Token();
    }

    std::shared_ptr<platform::reactive::IDisposable> _disposeBehavior;
    std::vector<platform::reactive::Disposable> _disposables;
    std::optional<platform::async::CancellationTokenSource> _cancellationTokenSource;
    std::vector<platform::async::Task<>> _routines;
};

}  // namespace Corvel::View
