#pragma once

// The base of every backend login variant (IAuthenticateService).

#include <string>
#include <vector>

#include "Domain/DataAccess/IAuthenticateService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/backend/Results.h"

namespace Corvel::App::Services::Server::Playfab {

// Attempts still waiting when the login object goes are stopped with it (their tasks are cancelled).
// Main thread only.
class PlayfabLogin : public Domain::DataAccess::IAuthenticateService {
public:
    explicit PlayfabLogin(Domain::Services::Debug::IDebugService& debugService)
        : _debugService(debugService) {}

    const std::string& UserId() const override { return _userId; }
    // Makes a fresh completion source, hands it to the variant's Login, which starts the backend login,
    // and answers the source's task; OnSuccess or OnError completes it when the backend answers. A Login
    // that throws before it has started the backend login is handled as OnError. A source is completed
    // only once, so a late second answer for the same attempt changes nothing.
    platform::async::Task<bool> Authenticate() override;

protected:
    using LoginSource = platform::async::TaskCompletionSource<bool>;

    virtual void Login(LoginSource completionSource) = 0;

    // Keeps the backend player id as UserId, then completes with true.
    void OnSuccess(const platform::backend::LoginResult& result, LoginSource& completionSource);
    // Completes with false and logs the backend's error message; UserId stays.
    void OnError(const std::string& errorMessage, LoginSource& completionSource);
    // Keeps a started login attempt running for as long as this object lives.
    void Keep(platform::async::Task<> attempt);

    Domain::Services::Debug::IDebugService& _debugService;

private:
    std::string _userId;
    std::vector<platform::async::Task<>> _attempts;
};

}  // namespace Corvel::App::Services::Server::Playfab
