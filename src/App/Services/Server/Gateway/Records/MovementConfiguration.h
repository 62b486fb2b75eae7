#pragma once

// A preference record (LocalConfigurationGateway, key "MovementConfiguration"), stored in the extended JSON
// form, e.g. {"Movement":50.0}. Built whole by its constructor; members read-only.
// Movement: movement sensitivity.

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class MovementConfiguration final : public IDataTransferObject {
public:
    float Movement = 0.0f;

    MovementConfiguration() = default;
    explicit MovementConfiguration(float movement) : Movement(movement) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::MovementConfiguration>() {
    using R = Corvel::App::Services::Server::Gateway::MovementConfiguration;
    return platform::json::Record("MovementConfiguration",
                                  platform::json::ReadOnlyProperty("Movement", &R::Movement))
        .BuiltByConstructor();
}
