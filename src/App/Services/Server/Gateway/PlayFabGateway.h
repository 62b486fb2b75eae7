#pragma once

// The typed gateway over one of the backend's key/value stores (per-player data or title data).

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "App/Services/Server/Gateway/IGateway.h"
#include "App/Services/Server/Gateway/KeyTable.h"
#include "App/Services/Server/Gateway/TypeKeys.h"
#include "App/Services/Server/Playfab/IGetDataService.h"
#include "App/Services/Server/Playfab/ISetDataService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Gateway {

// Main thread only.
class PlayFabGateway : public IGateway, public Domain::Services::PreLoader::IPreLoaderService {
public:
    PlayFabGateway(Domain::Services::Serializer::ISerializer& serializerService,
                   Playfab::IGetDataService& getDataService, Playfab::ISetDataService& setDataService,
                   Domain::Services::Debug::IDebugService& debugService)
        : _serializerService(serializerService),
          _getDataService(getDataService),
          _setDataService(setDataService),
          _debugService(debugService) {}

    std::shared_ptr<const void> GetRecord(const RecordType& type) override;
    // Whether the store holds text for the record's key (the cache is not consulted, nothing is parsed).
    bool ContainsRecord(const RecordType& type) override;
    // A record whose key is already waiting for upload raises AlreadyDirtyException ("This key {key} is
    // already dirty") and changes nothing; otherwise it updates the raw text and the cache and queues the
    // key.
    void SetRecord(const RecordType& type, std::shared_ptr<const void> data) override;
    // Sends the queued keys in one write (also when none are queued) and forgets them at once, so a Set
    // made after Save starts a new batch; the returned task reports the write's failure (cancelled), the
    // keys are not queued again.
    platform::async::Task<> Save() override;
    // Builds the key table and fetches every key of the store once; a failed read raises
    // GatewayInitializationException ("Error initializing gateway data"); an empty store (a new player)
    // is a success. A second preload replaces the raw texts and starts an empty cache.
    platform::async::Task<> PreLoadData() override;

protected:
    virtual void InitializeType(KeyTable& typeToKey) = 0;

private:
    void SetRawData(const std::string& key, std::string serializedData);
    void SetParsedData(std::shared_ptr<const void> data, std::type_index type);
    static platform::async::Task<> AwaitWrite(platform::async::Task<bool> write);

    std::map<std::string, std::string> _dirtyData;
    Domain::Services::Serializer::ISerializer& _serializerService;
    Playfab::IGetDataService& _getDataService;
    Playfab::ISetDataService& _setDataService;
    Domain::Services::Debug::IDebugService& _debugService;
    std::map<std::string, std::string> _rawData;
    TypeKeys _typeToKey;
    std::map<std::type_index, std::shared_ptr<const void>> _parsedData;
};

// What a backend gateway's constructor is handed: the serializer (Serializer is the request for
// it), the store's read service bound under ReadId, the per-player data write service and the
// debug service.
template <class Serializer, int ReadId>
using PlayFabGatewayArgs =
    platform::di::Args<Serializer, platform::di::Id<Playfab::IGetDataService, ReadId>,
                       platform::di::Id<Playfab::ISetDataService, Shared::InjectionReferences::UserService>,
                       Domain::Services::Debug::IDebugService>;

}  // namespace Corvel::App::Services::Server::Gateway
