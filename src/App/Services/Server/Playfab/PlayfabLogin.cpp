/*
 * Runs a login attempt through to the stored player id: Authenticate creates the completion
 * source, a derived class's Login receives a copy of it, and OnSuccess or OnError settles it. A
 * Login that throws still leaves Authenticate returning the source's task.
 */
#include "App/Services/Server/Playfab/PlayfabLogin.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "Shared/Helpers.h"

namespace Corvel::App::Services::Server::Playfab {

platform::async::Task<bool> PlayfabLogin::Authenticate() {
    LoginSource source;
    // A login that cannot even be started is a failed login like any other: the caller gets false.
    try {
        Login(source);
    } catch (const std::exception& error) {
        OnError(std::string("The login could not be started: ") + error.what(), source);
    } catch (...) {
        OnError("The login could not be started", source);
    }
    return source.Task();
}

void PlayfabLogin::OnSuccess(const platform::backend::LoginResult& result, LoginSource& completionSource) {
    // The id is stored before the source completes, so code resumed by the completion already
    // finds it in UserId.
    _userId = result.PlayerId;
    completionSource.TrySetResult(true);
    _debugService.Log(Shared::Helpers::Blue("Logged in: " + _userId));
}

void PlayfabLogin::OnError(const std::string& errorMessage, LoginSource& completionSource) {
    completionSource.TrySetResult(false);
    _debugService.LogError(Shared::Helpers::Red(errorMessage));
}

void PlayfabLogin::Keep(platform::async::Task<> attempt) {
    // Finished attempts are dropped first, so they do not pile up: with two finished and one
    // waiting, adding another waiting attempt leaves two.
    std::erase_if(_attempts, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
    if (!attempt.IsCompleted()) _attempts.push_back(std::move(attempt));
}

}  // namespace Corvel::App::Services::Server::Playfab
