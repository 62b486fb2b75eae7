#pragma once

// A title-data record (TitleDataGateway, key "Version"), read strictly with the runtime JSON reader:
// names matched exactly, numbers unquoted. Built empty and filled member by member; a member the
// text lacks keeps 0 or stays absent.
//   version  the data version of the server's weapon catalogue
//   minBVC   the lowest client build value that may use it

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class VersionData final : public IDataTransferObject {
public:
    int version = 0;
    int minBVC = 0;

    VersionData() = default;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::VersionData>() {
    using R = Corvel::App::Services::Server::Gateway::VersionData;
    return platform::json::Record("VersionData", platform::json::Property("version", &R::version),
                                  platform::json::Property("minBVC", &R::minBVC));
}
