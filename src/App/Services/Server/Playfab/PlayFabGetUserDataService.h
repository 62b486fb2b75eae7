#pragma once

// The logged-in player's data read (IGetDataService, bound under UserService 4): the session's
// player; no player id is sent. Each record becomes its value text (permission and update time are
// dropped). A failure is logged and answers an empty Optional; a player without data a present,
// empty map.
// Starts its request before it returns and completes exactly once, on the main loop, when the
// backend answers; nothing is retried and no time-out is added. Main thread only.

#include "App/Services/Server/Playfab/IGetDataService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabGetUserDataService final : public IGetDataService {
public:
    PlayFabGetUserDataService(Domain::Services::Debug::IDebugService& debugService,
                              platform::backend::BackendClient& client)
        : _debugService(debugService), _client(client) {}

    platform::async::Task<SystemUtilities::Optional<DataResult>> Get(std::vector<std::string> keys) override;

private:
    Domain::Services::Debug::IDebugService& _debugService;
    platform::backend::BackendClient& _client;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabGetUserDataService> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::backend::BackendClient>;
};
