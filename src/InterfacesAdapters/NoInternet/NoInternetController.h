#pragma once

// Answers whether the device is online and shows the no-internet window when it is not.

#include <vector>

#include "Domain/Services/InternetChecker/ICheckInternet.h"
#include "InterfacesAdapters/NoInternet/NoInternetViewModel.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"

namespace platform::engine {
class Application;
}

namespace Corvel::InterfacesAdapters::NoInternet {

// Main thread only.
class NoInternetController final : public Domain::Services::InternetChecker::ICheckInternet,
                                   public platform::di::IDisposable {
public:
    NoInternetController(NoInternetViewModel& viewModel, const platform::engine::Application& device);

    // Starts a check and answers the last answer known once the check has run to its first wait: on a
    // device without any network that is the new answer (false, with no request sent); otherwise the
    // previous one (true on the first call), the new one being stored when the probes finish. The
    // window's visibility is set to the negation of the answer.
    bool CheckIfInternet() override;
    // Shows the window and waits for the next Retry whose check then ends: that is how a start-up that
    // found no connection (or could not log in) runs again once the player asks, instead of staying on
    // the splash for good. The waiters are released in the frame after the check ends, never inside the
    // press.
    platform::async::Task<> RetryAfterNoConnection() override;
    // Checks again.
    void OnRetry();
    // Hides the window when the device is online by either probe.
    void OnExit();
    // Ends the two command subscriptions; waiters still pending then are left pending (the container,
    // and the start-up with it, are going).
    void Dispose() override;

private:
    // `retried`: a Retry asked for it; its end releases the start-up's waiters.
    // The asynchronous probe, then, on a device with a carrier or local network, the synchronous probe
    // or else the asynchronous probe's result; with no network, false.
    platform::async::Task<> Check(bool retried);
    void StartCheck(bool retried);

    NoInternetViewModel& _viewModel;
    const platform::engine::Application& _device;
    std::vector<platform::reactive::Disposable> _disposables;
    bool _isInternetChecked = true;
    bool _internetData = false;
    platform::async::Task<> _check;  // the latest check; a new one replaces (and stops) it
    std::vector<platform::async::TaskCompletionSource<>> _retryWaiters;
};

}  // namespace Corvel::InterfacesAdapters::NoInternet

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::NoInternet::NoInternetController> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::NoInternet::NoInternetViewModel,
                                    platform::engine::Application>;
};
