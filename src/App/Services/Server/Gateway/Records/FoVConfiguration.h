#pragma once

// A preference record (LocalConfigurationGateway, key "FoVConfiguration"), stored in the extended JSON
// form, e.g. {"FoV":70.0}. Built whole by its constructor; members read-only.
// FoV: the camera's field of view in degrees. Its absence marks a new device.

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class FoVConfiguration final : public IDataTransferObject {
public:
    float FoV = 0.0f;

    FoVConfiguration() = default;
    explicit FoVConfiguration(float foV) : FoV(foV) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::FoVConfiguration>() {
    using R = Corvel::App::Services::Server::Gateway::FoVConfiguration;
    return platform::json::Record("FoVConfiguration", platform::json::ReadOnlyProperty("FoV", &R::FoV))
        .BuiltByConstructor();
}
