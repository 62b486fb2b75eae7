#pragma once

// A title-data record (TitleDataGateway, key "InitialWeapons"), read strictly with the runtime JSON reader:
// names matched exactly, numbers unquoted. Built empty and filled member by member; a member the
// text lacks keeps 0 or stays absent.
// weapons: the weapon ids a new player is given; the first six fill the starting slots.

#include <optional>
#include <string>
#include <vector>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class InitialWeapons final : public IDataTransferObject {
public:
    std::optional<std::vector<std::string>> weapons;

    InitialWeapons() = default;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::InitialWeapons>() {
    using R = Corvel::App::Services::Server::Gateway::InitialWeapons;
    return platform::json::Record("InitialWeapons", platform::json::Property("weapons", &R::weapons));
}
