/*
 * Logs in with the device identifier as Android device id. Login only builds the request and
 * starts the coroutine; Run awaits the answer and reports it through the completion source, by way
 * of OnSuccess or OnError.
 */
#include "App/Services/Server/Playfab/PlayFabDefaultAndroid.h"

#include <exception>
#include <string>
#include <utility>

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;

void PlayFabDefaultAndroid::Login(LoginSource completionSource) {
    be::LoginWithDeviceIdRequest request;
    request.AndroidDeviceId = _application.DeviceUniqueIdentifier();
    request.CreateAccount = true;
    // Both arguments move into Run's coroutine frame, so nothing refers to Login's locals while
    // the call is pending.
    Keep(Run(std::move(request), std::move(completionSource)));
}

platform::async::Task<> PlayFabDefaultAndroid::Run(be::LoginWithDeviceIdRequest request, LoginSource source) {
    platform::async::Task<be::LoginResult> call = _client.LoginWithDeviceId(request);
    std::string failure;
    try {
        const be::LoginResult result = co_await std::move(call);
        OnSuccess(result, source);
        // Leaves before the OnError call below, which is meant for failures only.
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    OnError(failure, source);
}

}  // namespace Corvel::App::Services::Server::Playfab
