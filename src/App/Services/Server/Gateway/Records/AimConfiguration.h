#pragma once

// A preference record (LocalConfigurationGateway, key "AimConfiguration"), stored in the extended JSON
// form, e.g. {"Aim":60.0}. Built whole by its constructor; members read-only.
// Aim: aim sensitivity.

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class AimConfiguration final : public IDataTransferObject {
public:
    float Aim = 0.0f;

    AimConfiguration() = default;
    explicit AimConfiguration(float aim) : Aim(aim) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::AimConfiguration>() {
    using R = Corvel::App::Services::Server::Gateway::AimConfiguration;
    return platform::json::Record("AimConfiguration", platform::json::ReadOnlyProperty("Aim", &R::Aim))
        .BuiltByConstructor();
}
