/*
 * Chains two logins: the game-services sign-in, then the backend login with the auth code it
 * yields. Login configures and activates the services and starts Run, which awaits both steps in
 * turn. Each failing step reports through the completion source and returns, so later steps can
 * rely on the earlier ones.
 */
#include "App/Services/Server/Playfab/PlayFabGooglePlay.h"

#include <exception>
#include <optional>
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
    // Initialize and Activate must come before Run signs in. LocalGameServicesSignIn, for one,
    // fails a sign-in made while inactive and returns an empty code when RequestServerAuthCode is
    // unset.
    _gameServices.Initialize(configuration);
    _gameServices.SetDebugLogEnabled(true);
    _gameServices.Activate();
    Keep(Run(std::move(completionSource)));
}

Task<> PlayFabGooglePlay::Run(LoginSource source) {
    // Every failure on the way (the sign-in, the auth code, the backend) ends this attempt with
    // false; none may escape to the caller of Authenticate.
    bool signedIn = false;
    // Optional rather than a plain string, so an exception with an empty message still counts as a
    // failure.
    std::optional<std::string> failure;
    try {
        Task<bool> signIn = _gameServices.AuthenticateLocalUser();
        signedIn = co_await std::move(signIn);
    } catch (const std::exception& error) {
        failure = std::string("Game services sign-in failed: ") + error.what();
    }
    if (failure) {
        OnError(*failure, source);
        co_return;
    }
    // The sign-in completed normally but with false, so there is no exception text to report.
    if (!signedIn) {
        _debugService.LogError(Shared::Helpers::Red("Game services sign-in failed"));
        source.TrySetResult(false);
        co_return;
    }

    be::LoginWithGameServicesRequest request;
    try {
        request.TitleId = _settings.TitleId;
        // Fetched only after a successful sign-in, since the code is not available before it.
        request.ServerAuthCode = _gameServices.GetServerAuthCode();
        request.CreateAccount = true;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        OnError(*failure, source);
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
    // Only the handler above leads here, so failure holds a value.
    OnError(*failure, source);
}

}  // namespace Corvel::App::Services::Server::Playfab
