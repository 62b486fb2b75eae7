#pragma once

// The key table as a typed gateway keeps it between preloads (LocalGateway, PlayFabGateway): record
// type -> key. A record type the table lacks raises KeyNotFoundException with the type's name.

#include <map>
#include <string>
#include <typeindex>

#include "App/Services/Server/Gateway/IGateway.h"
#include "App/Services/Server/Gateway/KeyTable.h"
#include "Shared/Exceptions.h"

namespace Corvel::App::Services::Server::Gateway {

class TypeKeys {
public:
    void Clear() { _typeToKey.clear(); }
    // Of two entries for one type the later wins.
    void Add(const std::type_index& type, const std::string& key) { _typeToKey.insert_or_assign(type, key); }
    // Replaces the whole table.
    void Replace(const KeyTable& table) {
        Clear();
        for (const auto& [type, key] : table)
            Add(type, key);
    }

    const std::string& KeyFor(const RecordType& type) const {
        const auto found = _typeToKey.find(type.type);
        if (found == _typeToKey.end()) throw Shared::KeyNotFoundException(std::string(type.name));
        return found->second;
    }

private:
    std::map<std::type_index, std::string> _typeToKey;
};

}  // namespace Corvel::App::Services::Server::Gateway
