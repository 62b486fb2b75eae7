#pragma once

// A gateway's key table: record type -> key, in the order the gateway lists it.

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"

namespace Corvel::App::Services::Server::Gateway {

using KeyTable = std::vector<std::pair<std::type_index, std::string>>;

template <DataTransferObject T>
std::pair<std::type_index, std::string> KeyOf(std::string key) {
    return {std::type_index(typeid(T)), std::move(key)};
}

}  // namespace Corvel::App::Services::Server::Gateway
