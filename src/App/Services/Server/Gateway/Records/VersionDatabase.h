#pragma once

// A preference record (LocalConfigurationGateway, key "VersionDataBase"), stored in the extended JSON
// form, e.g. {"DataVersion":3}. Built whole by its constructor; members read-only.
// DataVersion: the title-data version the cached weapon catalogue was built from.

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class VersionDatabase final : public IDataTransferObject {
public:
    int DataVersion = 0;

    VersionDatabase() = default;
    explicit VersionDatabase(int dataVersion) : DataVersion(dataVersion) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::VersionDatabase>() {
    using R = Corvel::App::Services::Server::Gateway::VersionDatabase;
    return platform::json::Record("VersionDatabase",
                                  platform::json::ReadOnlyProperty("DataVersion", &R::DataVersion))
        .BuiltByConstructor();
}
