#include "App/Services/Server/Gateway/PlayFabGateway.h"

#include <utility>

#include "App/Services/Server/Gateway/AlreadyDirtyException.h"
#include "App/Services/Server/Gateway/GatewayInitializationException.h"
#include "App/Services/Server/Gateway/MissingParameterlessForm.h"

namespace Corvel::App::Services::Server::Gateway {

using platform::async::Task;

Task<> PlayFabGateway::PreLoadData() {
    KeyTable table;
    InitializeType(table);
    _typeToKey.Replace(table);

    Task<SystemUtilities::Optional<Playfab::DataResult>> read = _getDataService.Get({});
    const auto result = co_await std::move(read);
    result
        .IfPresent([this](const Playfab::DataResult& data) {
            _rawData = data.Data;
            _parsedData.clear();
        })
        .OrElseThrow(GatewayInitializationException());
}

bool PlayFabGateway::ContainsRecord(const RecordType& type) {
    return _rawData.contains(_typeToKey.KeyFor(type));
}

std::shared_ptr<const void> PlayFabGateway::GetRecord(const RecordType& type) {
    if (const auto cached = _parsedData.find(type.type); cached != _parsedData.end()) return cached->second;
    const std::string& key = _typeToKey.KeyFor(type);
    std::shared_ptr<const void> record;
    if (const auto raw = _rawData.find(key); raw != _rawData.end()) {
        _debugService.Log(raw->second);
        record = type.parse(_serializerService, raw->second);
        _debugService.Log(type.serialize(_serializerService, record.get()));
    } else {
        if (type.create == nullptr) throw MissingParameterlessForm(type.name);
        record = type.create();
    }
    _parsedData.insert_or_assign(type.type, record);
    return record;
}

void PlayFabGateway::SetRecord(const RecordType& type, std::shared_ptr<const void> data) {
    const std::string& key = _typeToKey.KeyFor(type);
    if (_dirtyData.contains(key)) throw AlreadyDirtyException(key);
    std::string text = type.serialize(_serializerService, data.get());
    SetRawData(key, text);
    SetParsedData(std::move(data), type.type);
    _dirtyData.emplace(key, std::move(text));
}

void PlayFabGateway::SetRawData(const std::string& key, std::string serializedData) {
    _rawData.insert_or_assign(key, std::move(serializedData));
}

void PlayFabGateway::SetParsedData(std::shared_ptr<const void> data, std::type_index type) {
    _parsedData.insert_or_assign(type, std::move(data));
}

Task<> PlayFabGateway::Save() {
    // The write service takes its copy of the entries now, so forgetting them at once loses
    // nothing and lets a Set made after this call start the next batch.
    Task<bool> write = _setDataService.Set(_dirtyData);
    _dirtyData.clear();
    return AwaitWrite(std::move(write));
}

Task<> PlayFabGateway::AwaitWrite(Task<bool> write) {
    co_await std::move(write);
}

}  // namespace Corvel::App::Services::Server::Gateway
