/*
 * Logs in with the device identifier as custom id. Login fills the request and starts Run, which
 * awaits the backend and passes the outcome, with the completion source, to OnSuccess or OnError.
 */
#include "App/Services/Server/Playfab/PlayFabDefault.h"

#include <exception>
#include <string>
#include <utility>

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;

void PlayFabDefault::Login(LoginSource completionSource) {
    be::LoginWithCustomIdRequest request;
    request.CustomId = _application.DeviceUniqueIdentifier();
    request.CreateAccount = true;
    // Run takes both arguments by value, so its coroutine frame owns them after Login has
    // returned.
    Keep(Run(std::move(request), std::move(completionSource)));
}

platform::async::Task<> PlayFabDefault::Run(be::LoginWithCustomIdRequest request, LoginSource source) {
    platform::async::Task<be::LoginResult> call = _client.LoginWithCustomId(request);
    std::string failure;
    try {
        const be::LoginResult result = co_await std::move(call);
        OnSuccess(result, source);
        co_return;
    } catch (const std::exception& error) {
        // Copied because the exception may be gone once the handler ends.
        failure = error.what();
    }
    OnError(failure, source);
}

}  // namespace Corvel::App::Services::Server::Playfab
