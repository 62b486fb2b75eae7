#pragma once

// The typed gateway over the device's preferences store (each record a JSON string under its key).

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "App/Services/Server/Gateway/IGateway.h"
#include "App/Services/Server/Gateway/KeyTable.h"
#include "App/Services/Server/Gateway/TypeKeys.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "platform/di/Inject.h"
#include "platform/engine/Preferences.h"

namespace Corvel::App::Services::Server::Gateway {

// Main thread only.
class LocalGateway : public IGateway, public Domain::Services::PreLoader::IPreLoaderService {
public:
    LocalGateway(platform::engine::Preferences& preferences,
                 Domain::Services::Serializer::ISerializer& serializer,
                 Domain::Services::Debug::IDebugService& debugService)
        : _preferences(preferences), _serializer(serializer), _debugService(debugService) {}

    std::shared_ptr<const void> GetRecord(const RecordType& type) override;
    // True for a cached record or a stored text, parsing and caching the text.
    bool ContainsRecord(const RecordType& type) override;
    // Caches the record and queues its text, replacing a pending text of the same record.
    void SetRecord(const RecordType& type, std::shared_ptr<const void> data) override;
    // Writes the queued texts into the preferences store and forgets them, complete on return. It does
    // not flush the store to disk: the engine saves the preferences when the application pauses, quits or
    // shuts down.
    platform::async::Task<> Save() override;
    // Builds the key table and reads the texts of the keys the store holds (the cache keeps what it
    // held).
    platform::async::Task<> PreLoadData() override;

protected:
    virtual void InitializeType(KeyTable& typeToKey) = 0;

private:
    platform::engine::Preferences& _preferences;
    TypeKeys _typeToKey;
    std::map<std::string, std::string> _rawData;
    std::map<std::type_index, std::shared_ptr<const void>> _dataTransferObjects;
    std::map<std::string, std::string> _dirtyDataTransferObjects;
    Domain::Services::Serializer::ISerializer& _serializer;
    Domain::Services::Debug::IDebugService& _debugService;
};

// What a preferences-store gateway's constructor is handed: the store, the serializer (Serializer
// is the request for it) and the debug service.
template <class Serializer>
using LocalGatewayArgs =
    platform::di::Args<platform::engine::Preferences, Serializer, Domain::Services::Debug::IDebugService>;

}  // namespace Corvel::App::Services::Server::Gateway
