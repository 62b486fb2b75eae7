/*
 * Answers the purchase strategy's calls on the spot: each coroutine runs to its co_return without
 * awaiting anything, and Init keeps its outcome in _state.
 */
#include "App/Services/IAP/HuaweiIAPStrategy.h"

#include "Shared/Helpers.h"

namespace Corvel::App::Services::IAP {

using Domain::UseCases::IAP::IAPState;
using Shared::Helpers;

platform::async::Task<IAPState> HuaweiIAPStrategy::Init(Entities::IAP::IAPConfiguration) {
    if (_state != IAPState::PendingInitialize)
        _debugService.Log(Helpers::Yellow("IAP is already initializing!"));
    _debugService.Log(Helpers::Yellow("IAP initializing! +-+-+-+"));
    _state = IAPState::SuccessfullyInitialized;
    co_return _state;
}

platform::async::Task<bool> HuaweiIAPStrategy::Purchase(std::string) {
    // The scale ends at 1 whatever it was before the purchase, as nothing reads the old value.
    _timeScale.SetTimeScale(0.0f);
    // No store answers: the close step runs at once.
    _timeScale.SetTimeScale(1.0f);
    _debugService.Log(std::string("IAP purchased items!"));
    co_return false;
}

platform::async::Task<bool> HuaweiIAPStrategy::Restore() {
    _debugService.Log(std::string("IAP restoring purchases!"));
    co_return false;
}

void HuaweiIAPStrategy::OnInitializeIAPSuccess() {
    _debugService.Log(std::string("IAP initialized correctly!+-+-+-+"));
    // Forget, because this method returns void and nobody awaits the answer.
    Restore().Forget();
}

}  // namespace Corvel::App::Services::IAP
