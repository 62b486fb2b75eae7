#pragma once

// The catalogue read of the backend client (ICatalogService). Success logs "Ok Catalog"; a failure
// (an unknown catalogue, a network failure) logs the backend's error report and answers an empty
// Optional. Completes exactly once, on the main loop. Main thread only.

#include "App/Services/Server/Playfab/ICatalogService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "platform/backend/BackendClient.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Playfab {

class PlayFabCatalog final : public ICatalogService {
public:
    PlayFabCatalog(Domain::Services::Debug::IDebugService& debugService,
                   platform::backend::BackendClient& client)
        : _debugService(debugService), _client(client) {}

    platform::async::Task<SystemUtilities::Optional<std::vector<platform::backend::CatalogItem>>> GetItems(
        std::string id) override;

private:
    Domain::Services::Debug::IDebugService& _debugService;
    platform::backend::BackendClient& _client;
};

}  // namespace Corvel::App::Services::Server::Playfab

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Playfab::PlayFabCatalog> {
    using Args =
        platform::di::Args<Corvel::Domain::Services::Debug::IDebugService, platform::backend::BackendClient>;
};
