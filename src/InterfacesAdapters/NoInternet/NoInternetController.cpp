#include "InterfacesAdapters/NoInternet/NoInternetController.h"

#include "SystemUtilities/CheckInternet.h"
#include "platform/engine/Application.h"

namespace Corvel::InterfacesAdapters::NoInternet {

using SystemUtilities::CheckInternet;

NoInternetController::NoInternetController(NoInternetViewModel& viewModel, const platform::engine::Application& device)
    : _viewModel(viewModel), _device(device) {
    _disposables.push_back(_viewModel.Retry->Subscribe([this] { OnRetry(); }));
    _disposables.push_back(_viewModel.Exit->Subscribe([this] { OnExit(); }));
}

platform::async::Task<> NoInternetController::Check() {
    _internetData = co_await CheckInternet::CheckFallBack();
    using platform::engine::NetworkReachability;
    const NetworkReachability reachability = _device.InternetReachability();
    bool answer = false;
    if (reachability == NetworkReachability::ReachableViaCarrierDataNetwork ||
        reachability == NetworkReachability::ReachableViaLocalAreaNetwork)
        answer = CheckInternet::CheckIfOnline() || _internetData;
    _isInternetChecked = answer;
}

bool NoInternetController::CheckIfInternet() {
    _check = Check();
    _viewModel.Visible->SetValue(!_isInternetChecked);
    return _isInternetChecked;
}

void NoInternetController::OnRetry() {
    (void)CheckIfInternet();
}

void NoInternetController::OnExit() {
    if (CheckInternet::CheckIfOnline() || _internetData) _viewModel.Visible->SetValue(false);
}

void NoInternetController::Dispose() {
    for (auto& d : _disposables)
        d.Dispose();
    _disposables.clear();
}

}  // namespace Corvel::InterfacesAdapters::NoInternet
