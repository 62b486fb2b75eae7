/*
 * Runs one authentication per call and returns its answer unchanged; neither method calls the
 * other, so moving on to the fallback is the caller's decision.
 */
#include "Domain/UseCases/Login/LoginUseCase.h"

#include "Shared/Helpers.h"

namespace Corvel::Domain::UseCases::Login {

using Shared::Helpers;

platform::async::Task<bool> LoginUseCase::Login() {
    _debugService.Log(Helpers::Blue("Trying to log in"));
    const bool result = co_await _authenticateService.Authenticate();
    // The id is read after the await, so it is the one this attempt left behind.
    _debugService.Log(Helpers::Green("Logged in as " + _authenticateService.UserId()));
    co_return result;
}

platform::async::Task<bool> LoginUseCase::LoginFallBack() {
    _debugService.Log(Helpers::Blue("Trying to log in FallBack"));
    if (_fallBack == nullptr) {
        _debugService.Log(Helpers::Red("No fallback login"));
        co_return false;
    }
    const bool result = co_await _fallBack->Authenticate();
    _debugService.Log(Helpers::Green("Logged in as " + _fallBack->UserId()));
    co_return result;
}

}  // namespace Corvel::Domain::UseCases::Login
