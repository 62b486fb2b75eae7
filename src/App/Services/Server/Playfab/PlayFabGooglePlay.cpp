#include "App/Services/Server/Playfab/PlayFabGooglePlay.h"

#include <exception>
#include <string>
#include <utility>

#include "Shared/Helpers.h"

namespace Corvel::App::Services::Server::Playfab {

namespace be = platform::backend;
using platform::async::Task;

void PlayFabGooglePlay::Login(LoginSource completionSource) {
    GameServicesConfiguration configuration;
    configuration.Scopes = {"profile"};
    configuration.RequestServerAuthCode = true;
    configuration.ForceRefreshServerAuthCode = false;
    _gameServices.Initialize(configuration);
    _gameServices.SetDebugLogEnabled(true);
    _gameServices.Activate();
    Keep(Run(std::move(completionSource)));
}

Task<> PlayFabGooglePlay::Run(LoginSource source) {
    Task<bool> signIn = _gameServices.AuthenticateLocalUser();
    const bool signedIn = co_await std::move(signIn);
    if (!signedIn) {
        _debugService.LogError(Shared::Helpers::Red("Game services sign-in failed"));
        source.TrySetResult(false);
        co_return;
    }

    be::LoginWithGameServicesRequest request;
    std::string failure;
    try {
        request.TitleId = _settings.TitleId;
        request.ServerAuthCode = _gameServices.GetServerAuthCode();
        request.CreateAccount = true;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        OnError(failure, source);
        co_return;
    }

    Task<be::LoginResult> call = _client.LoginWithGameServices(request);
    try {
        const be::LoginResult result = co_await std::move(call);
        OnSuccess(result, source);
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    OnError(failure, source);
}

}  // namespace Corvel::App::Services::Server::Playfab
