#pragma once

// The logged-in player's data update (ISetDataService, bound under UserService 4): the whole map
// in one request. Success logs "UpdateUserData success" and answers true; a failure logs
// "UpdateUserData error: " and the error report and cancels the task.
// Starts its request before it returns and completes exactly once, on the main loop, when the
// backend answers; nothing is retried and no time-out is added. Main thread only.

#include "App/Services/Server/Playfab/ISetDataService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabSetUserDataService final : public ISetDataService {
public:
    PlayFabSetUserDataService(Domain::Services::Debug::IDebugService& debugService,
                              platform::backend::BackendClient& client)
        : _debugService(debugService), _client(client) {}

    platform::async::Task<bool> Set(std::map<std::string, std::string> data) override;

private:
    Domain::Services::Debug::IDebugService& _debugService;
    platform::backend::BackendClient& _client;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabSetUserDataService> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::backend::BackendClient>;
};
