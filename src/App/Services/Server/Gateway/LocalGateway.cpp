#include "App/Services/Server/Gateway/LocalGateway.h"

#include <utility>

#include "App/Services/Server/Gateway/MissingParameterlessForm.h"

namespace Corvel::App::Services::Server::Gateway {

platform::async::Task<> LocalGateway::PreLoadData() {
    KeyTable table;
    InitializeType(table);
    _typeToKey.Clear();
    _rawData.clear();
    for (const auto& [type, key] : table) {
        _typeToKey.Add(type, key);
        if (_preferences.HasKey(key)) _rawData.insert_or_assign(key, _preferences.GetString(key));
    }
    return platform::async::Task<>::CompletedTask();
}

bool LocalGateway::ContainsRecord(const RecordType& type) {
    if (_dataTransferObjects.contains(type.type)) return true;
    const std::string& key = _typeToKey.KeyFor(type);
    const auto raw = _rawData.find(key);
    if (raw == _rawData.end()) return false;
    _dataTransferObjects.insert_or_assign(type.type, type.parse(_serializer, raw->second));
    return true;
}

std::shared_ptr<const void> LocalGateway::GetRecord(const RecordType& type) {
    if (const auto cached = _dataTransferObjects.find(type.type); cached != _dataTransferObjects.end())
        return cached->second;
    const std::string& key = _typeToKey.KeyFor(type);
    std::shared_ptr<const void> record;
    if (const auto raw = _rawData.find(key); raw != _rawData.end()) {
        record = type.parse(_serializer, raw->second);
        _debugService.Log(type.serialize(_serializer, record.get()));
    } else {
        if (type.create == nullptr) throw MissingParameterlessForm(type.name);
        record = type.create();
    }
    _dataTransferObjects.insert_or_assign(type.type, record);
    return record;
}

void LocalGateway::SetRecord(const RecordType& type, std::shared_ptr<const void> data) {
    const std::string& key = _typeToKey.KeyFor(type);
    std::string text = type.serialize(_serializer, data.get());
    _debugService.Log(key + " " + text);
    _dirtyDataTransferObjects.insert_or_assign(key, std::move(text));
    _dataTransferObjects.insert_or_assign(type.type, std::move(data));
}

platform::async::Task<> LocalGateway::Save() {
    for (auto& [key, text] : _dirtyDataTransferObjects)
        _preferences.SetString(key, std::move(text));
    _dirtyDataTransferObjects.clear();
    return platform::async::Task<>::CompletedTask();
}

}  // namespace Corvel::App::Services::Server::Gateway
