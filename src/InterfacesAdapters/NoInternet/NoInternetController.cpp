/*
 * Runs connectivity checks and ties them to the no-internet window and to a start-up waiting for a
 * retry. CheckIfInternet and the Retry command both go through StartCheck, but only a check
 * started by Retry releases the waiters. _isInternetChecked carries the latest finished answer
 * between checks, and _internetData the latest asynchronous result, which OnExit uses too.
 */
#include "InterfacesAdapters/NoInternet/NoInternetController.h"

#include "InterfacesAdapters/NoInternet/CheckInternet.h"
#include "platform/async/Waits.h"
#include "platform/engine/Application.h"

namespace Corvel::InterfacesAdapters::NoInternet {

using SystemUtilities::CheckInternet;

NoInternetController::NoInternetController(NoInternetViewModel& viewModel,
                                           const platform::engine::Application& device)
    : _viewModel(viewModel), _device(device) {
    _disposables.push_back(_viewModel.Retry->Subscribe([this] { OnRetry(); }));
    _disposables.push_back(_viewModel.Exit->Subscribe([this] { OnExit(); }));
}

platform::async::Task<> NoInternetController::Check(bool retried) {
    _internetData = co_await CheckInternet::CheckFallBack();
    using platform::engine::NetworkReachability;
    const NetworkReachability reachability = _device.InternetReachability();
    bool answer = false;
    // The synchronous probe blocks and is asked first; the asynchronous result counts only if it
    // fails.
    if (reachability == NetworkReachability::ReachableViaCarrierDataNetwork ||
        reachability == NetworkReachability::ReachableViaLocalAreaNetwork)
        answer = CheckInternet::CheckIfOnline() || _internetData;
    _isInternetChecked = answer;
    if (!retried) co_return;
    std::vector<platform::async::TaskCompletionSource<>> waiters;
    // Taking the list out first means a waiter that registers during the release goes into a fresh
    // list and waits for the next Retry.
    waiters.swap(_retryWaiters);
    for (auto& waiter : waiters)
        waiter.TrySetResult();
}

void NoInternetController::StartCheck(bool retried) {
    _check = Check(retried);
    // Runs as soon as Check first suspends or ends, so it may show the previous answer; Check
    // itself does not set Visible.
    _viewModel.Visible->SetValue(!_isInternetChecked);
}

bool NoInternetController::CheckIfInternet() {
    StartCheck(false);
    return _isInternetChecked;
}

platform::async::Task<> NoInternetController::RetryAfterNoConnection() {
    _viewModel.Visible->SetValue(true);
    platform::async::TaskCompletionSource<> retried;
    // The stored copy completes the same task that is awaited below, and several callers may wait
    // at once.
    _retryWaiters.push_back(retried);
    co_await retried.Task();
    // The check may end inside the press itself (no network at all): the waiter goes on from the
    // loop, not from inside the check it would start again.
    co_await platform::async::NextFrame();
}

void NoInternetController::OnRetry() {
    StartCheck(true);
}

void NoInternetController::OnExit() {
    // With both results false the window stays open. The synchronous probe blocks the thread
    // during the press.
    if (CheckInternet::CheckIfOnline() || _internetData) _viewModel.Visible->SetValue(false);
}

void NoInternetController::Dispose() {
    for (auto& d : _disposables)
        d.Dispose();
    _disposables.clear();
}

}  // namespace Corvel::InterfacesAdapters::NoInternet
