#pragma once

// Fetches a backend item catalogue once, at start-up (ICatalogPreloadService), and keeps it in
// memory by catalogue id (ICatalogGateway). A catalogue that cannot be read fails its preload with
// an error without message and keeps nothing; a second preload of the same id fails and the first
// list stays. Main thread only.

#include <map>
#include <string>
#include <vector>

#include "App/Services/Server/Gateway/ICatalogGateway.h"
#include "App/Services/Server/Playfab/ICatalogService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/ICatalogPreloadService.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Gateway {

class CatalogGateWay final : public ICatalogGateway,
                             public Domain::Services::PreLoader::ICatalogPreloadService {
public:
    using Interfaces =
        SystemUtilities::InterfaceList<ICatalogGateway, Domain::Services::PreLoader::ICatalogPreloadService>;

    CatalogGateWay(Playfab::ICatalogService& catalogService,
                   Domain::Services::Debug::IDebugService& debugService)
        : _catalogService(catalogService), _debugService(debugService) {}

    const std::vector<CatalogItemData>& GetItems(std::string_view cid) const override;
    platform::async::Task<> PreLoadCatalog(std::string cid, CustomDataReader reader) override;

private:
    Playfab::ICatalogService& _catalogService;
    Domain::Services::Debug::IDebugService& _debugService;
    std::map<std::string, std::vector<CatalogItemData>, std::less<>> _items;
};

// What a failed catalogue read faults the preload with: an error that carries no message.
class CatalogUnavailable : public std::exception {};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Gateway::CatalogGateWay> {
    using Args = platform::di::Args<Corvel::App::Services::Server::Playfab::ICatalogService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
